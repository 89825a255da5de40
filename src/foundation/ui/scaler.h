#pragma once
// Fits the portrait layout to the screen: the interface shrinks on screens narrower than 9:16, and the side view is
// scaled from its camera's visible width.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Camera;
}

class Scaler : public engine::Component {
public:
    static constexpr float baseRatio = 0.5625f;  // 9:16, width over height
    static inline float scale = 1;

    /// Where a shrunk group sits: centred (popups, banners), or with its lower edge on the screen's (the town, whose
    /// tab bar belongs at the bottom; the side view above it gains the height).
    enum class Pin { Centre, Bottom };
    Pin pin = Pin::Centre;

    /// The factor for a screen of that size: below 9:16 the interface shrinks with the width.
    static float FactorFor(int width, int height);
    /// The group's vertical offset, in interface units, for a factor and a pin.
    static float OffsetFor(float factor, Pin pin);
    /// The factor for the current screen.
    static float Current();
    /// Fits a group of the interface to the screen, now and whenever the screen changes.
    static Scaler* Attach(engine::Object* group, Pin pin);
    void Check();

protected:
    void Awake() override;
};

/// Holds a child of a bottom-pinned group on the screen's top edge instead (the fighters' plates under the currency
/// bar): on a screen taller than 9:16 it rises by the height the group gave up above it.
class TopEdge : public engine::Component {
public:
    float baseY = 0;  ///< the child's height on a 9:16 screen

    /// The rise, in the group's own units, for a factor.
    static float LiftFor(float factor);
    static TopEdge* Attach(engine::Object* child);
    void Check();

protected:
    void Awake() override;
};

/// Draws its object's widget only on screens wider than the layout, whose sides lie open (a backdrop that fills
/// them): elsewhere it would be drawn unseen.
class WideOnly : public engine::Component {
public:
    /// Whether a screen of that size shows more than the layout's width.
    static bool Wide(int width, int height);
    static WideOnly* Attach(engine::Object* o);
    void Check();

protected:
    void Awake() override;
};

class GameViewScaler : public engine::Component {
public:
    static constexpr float baseWidth = 0.54545456f;  // 6/11
    static inline float scale = 1;

    engine::Camera* gameCamera = nullptr;
    float uiActiveHeight = 1138;
    float maxScale = 0.8f;

    /// The side view's scale for a camera of that half-height and aspect.
    static float ScaleFor(float orthographicSize, float aspect, float maxScale);
    void Check();

protected:
    void Awake() override;
};
