// Bodies of the match that are not written yet: each one fails loudly until the match's own files replace it.
#include <stdexcept>

#include "Core/Manager/MatchManager.h"
#include "Platform/Ui/Graphic.h"

void Ovak3D::MatchManager::UpdateMatchState(int64_t, const InputDictionary&, const InputDictionary&,
                                            const InputDictionary&, const InputDictionary&)
{
    throw std::logic_error("not yet");
}

void Ovak3D::MatchManager::Describe(Reflect::Fields<MatchManager>& f)
{
    f.Base<Platform::Component>();
    f("matchState", &MatchManager::matchState)("currentRound", &MatchManager::currentRound);
    f("lockInputs", &MatchManager::lockInputs)("lockMovements", &MatchManager::lockMovements);
    f("finisherPlayed", &MatchManager::finisherPlayed);
}
