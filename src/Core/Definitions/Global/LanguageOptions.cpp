/*
 * Registers the display texts of a language, together with its name and start-up flag, with the
 * reflection layer.
 */
#include "Core/Definitions/Global/LanguageOptions.h"

namespace Ovak3D {

void LanguageOptions::Describe(Reflect::Fields<LanguageOptions>& f)
{
    using R = LanguageOptions;
    f("languageName", &R::languageName)("start", &R::start)("options", &R::options)("credits", &R::credits);
    f("selectYourCharacter", &R::selectYourCharacter)("selectYourStage", &R::selectYourStage)("round", &R::round);
    f("finalRound", &R::finalRound)("fight", &R::fight)("firstHit", &R::firstHit)("combo", &R::combo);
    f("parry", &R::parry)("counterHit", &R::counterHit)("victory", &R::victory);
    f("challengeBegins", &R::challengeBegins)("challengeFail", &R::challengeFail);
    f("challengeSuccess", &R::challengeSuccess)("timeOver", &R::timeOver)("perfect", &R::perfect);
    f("rematch", &R::rematch)("quit", &R::quit)("ko", &R::ko)("draw", &R::draw);
    // The only bool among strings: it marks a record for selection and is not text to show. A new
    // text needs an entry in this function as well as a member.
    f("defaultSelection", &R::defaultSelection);
}

} // namespace Ovak3D
