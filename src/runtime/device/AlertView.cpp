/*
 * Shows a message card above a shade that covers the stage and passes the player's choice to a
 * callback. The card is built once in the units of a reference screen; `fitToScreen` then scales
 * and centres it, first from the constructor and again whenever the stage is resized. Touches and
 * keys both end in `answer_`, which gets true for confirm and false for cancel.
 */
#include "runtime/device/AlertView.h"

#include <algorithm>

#include "runtime/core/Application.h"
#include "runtime/device/Plate.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SystemText.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/tween/Tween.h"

namespace rt {
namespace {

/// The screen that the measures below are meant for.
constexpr Point kReferenceScreen{640, 960};
constexpr double kCardWidth = 540;
constexpr double kTitleBand = 82;
constexpr double kRim = 18;
constexpr double kPadding = 34;
constexpr double kShadowDrop = 9;
constexpr Point kButtonSize{204, 76};
// Distance of each button from the middle of the card when there are two: 2 * 114 - 204 leaves a
// gap of 24 between them.
constexpr double kButtonSpread = 114;
constexpr double kButtonLip = 7;
constexpr double kPressedScale = 0.94;
constexpr double kShadeAlpha = 0.6;
constexpr double kFadeSeconds = 0.15;
/// Texts are drawn this much larger and scaled down, like the plates.
constexpr int kTextDensity = 2;

constexpr PlateStyle kShadow{0x000000, 0x000000, 0x000000, 0, 38};
constexpr PlateStyle kWood{0xDDA05A, 0xA8652A, 0x5A2E0E, 5, 38};
constexpr PlateStyle kParchment{0xFFF7E0, 0xF7DFA8, 0x8A5420, 4, 24};
// The radius is half the height of the button's face, (76 - 7) / 2 = 34.5, which makes its ends
// half circles.
constexpr PlateStyle kGreenButton{0xA4E65A, 0x43AE2B, 0x1E6B17, 4, kButtonSize.y / 2 - kButtonLip / 2};
constexpr PlateStyle kAmberButton{0xFFD45E, 0xF0921E, 0x8A4710, 4, kButtonSize.y / 2 - kButtonLip / 2};
constexpr PlateStyle kGloss{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 8};
constexpr std::uint32_t kInk = 0x6B3A12;
constexpr std::uint32_t kWhite = 0xFFFFFF;

constexpr int kMessageSize = 28;
// 540 - 2 * (18 + 34) = 436.
constexpr double kMessageWidth = kCardWidth - 2 * (kRim + kPadding);

TextFormat formatOf(int size, std::uint32_t color, bool bold) {
    return {"", size * kTextDensity, color, bold, TextAlign::Center};
}

Ptr<Image> makeText(const std::string& text, int size, std::uint32_t color, bool bold, double wrapWidth = 0) {
    // The wrap width grows with the font size, or lines would break too early: 436 becomes 872,
    // and the scale of 1/2 brings the image back to 436.
    auto image = makeTextImage(text, formatOf(size, color, bold), static_cast<int>(wrapWidth) * kTextDensity);
    image->centerPivot();
    image->setScale(1.0 / kTextDensity);
    return image;
}

/// White lettering with a dark edge, centred on `at`.
void addLettering(Sprite& parent, const std::string& text, int size, std::uint32_t edge, Point at) {
    constexpr int kStamps = 12;
    constexpr double kEdgeWidth = 2.5;
    constexpr double kFullTurn = 6.2831853;
    const Ptr<Image> face = makeText(text, size, kWhite, true);
    // The edge is twelve copies of the lettering, set 30 degrees apart on a circle of radius 2.5.
    // They share the texture of `face`, so the text is made only once.
    for (int i = 0; i < kStamps; ++i) {
        const auto stamp = parent.add<Image>(face->texture());
        stamp->setSize(face->size().x, face->size().y);
        stamp->centerPivot();
        stamp->setScale(face->scaleX());
        stamp->setColor(edge);
        stamp->setPosition(at + Matrix::rotation(kFullTurn * i / kStamps).apply(Point{kEdgeWidth, 0}));
    }
    // Added after the stamps, so that it lies over them.
    parent.addChild(face)->setPosition(at);
}

Ptr<Node> makeButton(const std::string& label, const PlateStyle& style, Point center) {
    // The face spans -38 to 31. The plate in the outline colour sits 7 lower and ends at 38, so a
    // strip of it shows below the face as the button's lip.
    const Rect face{-kButtonSize.x / 2, -kButtonSize.y / 2, kButtonSize.x, kButtonSize.y - kButtonLip};
    auto button = make<Sprite>();
    button->addChild(makePlate({face.x, face.y + kButtonLip, face.width, face.height},
                               {style.outline, style.outline, style.outline, 0, style.radius}));
    button->addChild(makePlate(face, style));
    button
        ->addChild(makePlate({face.x + style.radius * 0.7, face.y + 2 * style.outlineWidth,
                              face.width - style.radius * 1.4, 2 * kGloss.radius},
                             kGloss))
        ->setAlpha(0.4);
    addLettering(*button, label, 32, style.outline, face.center());
    button->setPosition(center);
    button->setUseHandCursor(true);
    return button;
}

}  // namespace

AlertView::AlertView(const Alert& alert, Alerts::Answer answer) : answer_(std::move(answer)) {
    shade_ = add<Quad>(0, 0, 0x000000);
    shade_->setAlpha(kShadeAlpha);
    // Has to come before `fitToScreen`, which uses `card_`, and after the shade, which belongs
    // beneath the card. The shade has no size until `fitToScreen` runs.
    buildCard(alert);
    fitToScreen();
    nativeStage().addEventListener(Event::RESIZE, this, &AlertView::fitToScreen);
    addEventListener(TouchEvent::TOUCH, this, &AlertView::onTouch);
    addEventListener(KeyEvent::KEY_DOWN, this, &AlertView::onKey);
    tweenFrom(shade_, kFadeSeconds).alpha(0);
}

void AlertView::buildCard(const Alert& alert) {
    constexpr double kMiddle = kCardWidth / 2;
    // Made before the card because its height decides where the buttons go and how tall the card
    // is.
    const Ptr<Image> message = makeText(alert.message, kMessageSize, kInk, false, kMessageWidth);
    // Lays the text out a second time to learn its lines. Format and width must match those of
    // `message`, or the lines would differ from the ones shown.
    messageLines_ = SystemText(alert.message, formatOf(kMessageSize, kInk, false),
                               static_cast<int>(kMessageWidth) * kTextDensity)
                        .lines();
    // For a message 100 high, the buttons are centred at 82 + 68 + 100 + 38 = 288 and the card is
    // 288 + 38 + 25.5 + 18 = 369.5 high.
    const double buttonsY = kTitleBand + 2 * kPadding + message->height() + kButtonSize.y / 2;
    const double height = buttonsY + kButtonSize.y / 2 + kPadding * 0.75 + kRim;

    card_ = add<Sprite>();
    card_->addChild(makePlate({0, kShadowDrop, kCardWidth, height}, kShadow))->setAlpha(0.3);
    card_->addChild(makePlate({0, 0, kCardWidth, height}, kWood));
    card_->addChild(
        makePlate({kRim, kTitleBand, kCardWidth - 2 * kRim, height - kTitleBand - kRim}, kParchment));
    addLettering(*card_, alert.title, 38, kWood.outline, {kMiddle, (kTitleBand + kWood.outlineWidth) / 2});
    card_->addChild(message)->setPosition(kMiddle, kTitleBand + kPadding + message->height() / 2);
    // An empty cancel label asks for a single, centred button. The cancel button is built all the
    // same and hidden, so `cancel_` is set in either case.
    const bool oneButton = alert.cancelLabel.empty();
    cancel_ =
        card_->addChild(makeButton(alert.cancelLabel, kAmberButton, {kMiddle - kButtonSpread, buttonsY}));
    cancel_->setVisible(!oneButton);
    confirm_ = card_->addChild(makeButton(alert.confirmLabel, kGreenButton,
                                          {oneButton ? kMiddle : kMiddle + kButtonSpread, buttonsY}));
    // With its pivot in the middle, the card can be placed and scaled about the centre of the
    // stage.
    card_->centerPivot();
}

void AlertView::fitToScreen() {
    const double width = nativeStage().stageWidth();
    const double height = nativeStage().stageHeight();
    shade_->setSize(width, height);
    // The smaller ratio lets the card fit both ways: a stage of 1280 by 960 gives min(2, 1) = 1.
    card_->setScale(std::min(width / kReferenceScreen.x, height / kReferenceScreen.y));
    card_->setPosition(width / 2, height / 2);
}

void AlertView::onTouch(TouchEvent& event) {
    // The list holds shares of its own, so both buttons outlive the loop even if an answer tears
    // the view down.
    for (const Ptr<Node>& button : {cancel_, confirm_}) {
        const Touch* touch = event.getTouch(button.get());
        if (!touch || touch->phase == TouchPhase::Hover) continue;
        const bool inside = button->getBounds(nullptr).contains(touch->global);
        button->setScale(inside && touch->phase != TouchPhase::Ended ? kPressedScale : 1);
        // A finger that slides off before it lifts gives no answer. `parent()` stops a second
        // answer in the same event once the first has taken the view off its parent.
        if (inside && touch->phase == TouchPhase::Ended && parent()) answer_(button == confirm_);
    }
}

void AlertView::onKey(KeyEvent& event) {
    // BACK answers false even when the cancel button is hidden.
    if (event.keyCode == Key::BACK || event.keyCode == Key::ENTER) answer_(event.keyCode == Key::ENTER);
}

}  // namespace rt
