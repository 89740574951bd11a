/*
 * Holds the words the interface shows for one language, with English as the default for each. A
 * translation replaces the strings but must keep the percent-delimited markers intact, since they
 * mark where values go.
 */
#pragma once
// The texts of one language. %round%, %number% and %character% are filled by the battle overlay.
#include <string>

#include "Core/Definitions/Character/CloneObject.h"

namespace Ovak3D {

struct LanguageOptions
{
    std::string languageName = "English";
    std::string start = "Start";
    std::string options = "Options";
    std::string credits = "Credits";
    std::string selectYourCharacter = "Select Your Character";
    std::string selectYourStage = "Select Your Stage";
    // For round 2 this reads "Round 2"; finalRound has no marker and so shows no number.
    std::string round = "Round %round%";
    std::string finalRound = "Final Round";
    std::string fight = "Fight!";
    std::string firstHit = "First Hit!";
    std::string combo = "%number% hit combo!";
    std::string parry = "Parry!";
    std::string counterHit = "Counter!";
    std::string victory = "%character% wins!";
    std::string challengeBegins = "Start!";
    std::string challengeFail = "Failed!";
    std::string challengeSuccess = "Success!";
    std::string timeOver = "Time Over";
    std::string perfect = "Perfect!";
    std::string rematch = "Rematch";
    std::string quit = "Quit";
    std::string ko = "K.O.";
    std::string draw = "Draw";
    // False by default, so a newly created record does not claim to be the start-up language.
    bool defaultSelection = false; // the language chosen at start-up

    // Returns a separate record by value, leaving this one unchanged.
    LanguageOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<LanguageOptions>& f);
};

} // namespace Ovak3D
