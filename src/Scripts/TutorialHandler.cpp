/*
 * Drives the tutorial by polling the opponent's life each frame. Update counts steps, refills the
 * life and updates caption and instructions until the fourth step, then sets done and starts the
 * Finish routine, which ends the fight and changes scene. The text in step is shared: it is set
 * first, and ChangeText copies it to the screen when the invoked call runs.
 */
#include "Scripts/TutorialHandler.h"

#include "Ads/AdvertisingFacade.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Graphic.h"

using FPLibrary::Fix64;

void TutorialHandler::ChangeText()
{
    if (MianText)
        MianText->text = step;
}

void TutorialHandler::SetButtons(int32_t k)
{
    for (size_t i = 0; i < Buttons.size(); ++i)
        if (Buttons[i])
            Buttons[i]->SetActive(static_cast<int32_t>(i) <= k);
}

void TutorialHandler::Start()
{
    step = "Step 01";
    Invoke(&TutorialHandler::ChangeText, 2.0);
    SetButtons(0);
    // The tutorial is a battle that no loading screen starts: it trades the menu's top banner, which would lie
    // over the life bars, for the bottom one, as every battle does.
    if (Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current()) {
        ads->HideTopBanner();
        ads->ShowBottomBanner();
    }
}

void TutorialHandler::Update()
{
    if (done)
        return;
    Ovak3D::ControlsScript* opponent = Ovak::p2ControlsScript.Get();
    // No opponent yet means nothing to measure, so the step waits.
    if (!opponent || opponent->GetLifePoints() >= Fix64(800))
        return;
    ++stepNo;
    // The first drop makes stepNo 1, giving "Step 02" and entries 0 and 1 of Buttons; the fourth
    // drop skips this block and finishes.
    if (stepNo < 4) {
        step = "Step 0" + std::to_string(stepNo + 1);
        Invoke(&TutorialHandler::ChangeText, 0.0);
        SetButtons(stepNo);
        // Lifting the life back above 800 keeps the next frame from counting the same drop again.
        opponent->lifeInfo.currentValue = Fix64(1100);
        return;
    }
    // The life is not refilled this time, so without this flag Update would start Finish again
    // every frame.
    done = true;
    step = "Tutorial Finished";
    Invoke(&TutorialHandler::ChangeText, 0.0);
    StartRoutine(Finish());
    for (const auto& button : Buttons)
        if (button)
            button->SetActive(true);
}

Platform::Routine TutorialHandler::Finish()
{
    co_await Platform::Wait(3.0);
    if (MianText)
        MianText->gameObject().SetActive(false);
    co_await Platform::Wait(1.0);
    Ovak::EndGame(true);
    Platform::StoredSettings::SetInt("TutorialDone", 1);
    // The delay lets LoadMainScene be called before this object goes.
    Platform::Destroy(&gameObject(), 0.1);
    LoadMainScene();
}

void TutorialHandler::LoadMainScene()
{
    Platform::SceneManager::LoadScene(2);
}

void TutorialHandler::Describe(Reflect::Fields<TutorialHandler>& f)
{
    f.Base<Platform::Component>();
    f("MianText", &TutorialHandler::MianText)("Buttons", &TutorialHandler::Buttons)(
        "stepNo", &TutorialHandler::stepNo, Reflect::Field::RunTime)("step", &TutorialHandler::step,
                                                                     Reflect::Field::RunTime);
}
