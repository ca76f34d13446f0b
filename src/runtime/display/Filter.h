#pragma once

#include <array>
#include <vector>

namespace rt {

class Bitmap;

/// Changes how a node and its descendants look. The result is kept until they or the filter change.
class Filter {
public:
    virtual ~Filter() = default;

    /// How far the result reaches beyond the node's bounds.
    virtual int margin() const { return 0; }
    /// Pixels of the filtered picture per unit of the node.
    virtual double resolution() const { return 1; }
    virtual void apply(Bitmap& picture) const = 0;
    /// Every number that the result depends on.
    virtual std::vector<double> settings() const = 0;
};

class BlurFilter : public Filter {
public:
    /// `x` and `y` are how far a pixel spreads to each side.
    explicit BlurFilter(double x = 1, double y = 1, double pixelsPerUnit = 1)
        : blurX(x), blurY(y), scale(pixelsPerUnit) {}

    int margin() const override;
    double resolution() const override;
    void apply(Bitmap& picture) const override;
    std::vector<double> settings() const override { return {blurX, blurY, scale}; }

    double blurX;
    double blurY;
    double scale;  ///< below 1 blurs a smaller picture, which is cheaper
};

class ColorMatrixFilter : public Filter {
public:
    /// Rows red, green, blue, alpha; columns the same and an offset in 0 to 255.
    using Values = std::array<double, 20>;
    static constexpr Values kIdentity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const Values& values = kIdentity) : matrix(values) {}

    void reset() { matrix = kIdentity; }
    /// Applies `next` after what the filter does already.
    void concat(const Values& next);
    // Each amount runs from -1 to 1; 0 changes nothing.
    void adjustBrightness(double amount);
    void adjustContrast(double amount);
    void adjustSaturation(double amount);
    void adjustHue(double amount);

    void apply(Bitmap& picture) const override;
    std::vector<double> settings() const override { return {matrix.begin(), matrix.end()}; }

    Values matrix;
};

}  // namespace rt
