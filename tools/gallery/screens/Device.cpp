/*
 * Draws two screens of device features on a plain backdrop: a trial purchase one second after it
 * is billed, and three text fields with different texts. Both need a living harness before they
 * touch the stage.
 */
#include "Gallery.h"
#include "runtime/core/Application.h"
#include "runtime/device/Billing.h"
#include "runtime/device/TextField.h"

GALLERY_SCREEN(trial_purchase) {
    support::Harness harness;
    rt::stage().add<rt::Quad>(640, 960, 0x4CC3F0);
    rt::service<rt::Billing>().init("", "");
    rt::service<rt::Billing>().bill("02", 1, "");
    harness.advance(1);
    album.save(harness);
}

GALLERY_SCREEN(text_field) {
    support::Harness harness({.height = 260});
    rt::stage().add<rt::Quad>(640, 260, 0xF7DFA8);
    double y = 30;
    for (const char* text : {"QUILL-2026", "0123456789ABCDEFGHIJ0123456789abcdefghij", "兑换"}) {
        rt::stage().add<rt::Quad>(360, 40, 0x8A5420)->setPosition(140, y);
        const auto field = rt::nativeStage().add<rt::TextField>(
            360, 40, rt::TextFormat{"", 28, 0xFFFFFF, true, rt::TextAlign::Center}, 40);
        field->setPosition(140, y);
        field->setText(text);
        field->focus();
        // Puts the fields at 30, 110 and 190; the last ends at 230, within the stage's 260.
        y += 80;
    }
    // Sent after the loop, when the third field was the last to take the focus.
    rt::Application::getInstance().dispatchEvent(rt::TextEvent(rt::TextEvent::TEXT_COMPOSING, "ma"));
    harness.frames();
    album.save(harness);
}
