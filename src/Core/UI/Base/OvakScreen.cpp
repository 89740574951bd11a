#include "Core/UI/Base/OvakScreen.h"

void Ovak3D::OvakScreen::Describe(Reflect::Fields<OvakScreen>& f)
{
    f.Base<Platform::Component>();
    f("highlightFirstOption", &OvakScreen::highlightFirstOption)("canvasPreview", &OvakScreen::canvasPreview);
    f("firstSelectableGameObject", &OvakScreen::firstSelectableGameObject)("hasFadeIn", &OvakScreen::hasFadeIn);
    f("hasFadeOut", &OvakScreen::hasFadeOut)("wrapInput", &OvakScreen::wrapInput);
    f("stopPreviousSoundEffectsOnLoad", &OvakScreen::stopPreviousSoundEffectsOnLoad);
    f("delayBeforePlayingMusic", &OvakScreen::delayBeforePlayingMusic)("onLoadSound", &OvakScreen::onLoadSound);
    f("music", &OvakScreen::music)("selectSound", &OvakScreen::selectSound)("cancelSound", &OvakScreen::cancelSound);
    f("moveCursorSound", &OvakScreen::moveCursorSound);
}
