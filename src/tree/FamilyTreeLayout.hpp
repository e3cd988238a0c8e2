#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "intestacy/FamilyTree.hpp"

typedef struct _cairo cairo_t;

namespace corvane {

// A family tree could not be laid out or drawn.
class FamilyTreeLayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A family tree laid out with Graphviz's `dot`: ancestors above the intestate, descendants below,
// spouses beside; each person a box with their name, role and share, those who take nothing
// faded with the reason. Graphviz keeps global state, so every use of it in the process (layout,
// drawing and release) is serialised behind one lock: layouts may be made and drawn from any
// thread.
class FamilyTreeLayout {
public:
    // Throws FamilyTreeLayoutError.
    explicit FamilyTreeLayout(const FamilyTree& tree);
    ~FamilyTreeLayout();
    FamilyTreeLayout(const FamilyTreeLayout&) = delete;
    FamilyTreeLayout& operator=(const FamilyTreeLayout&) = delete;

    // The drawing's natural size in points (1/72 inch), margins included.
    double width() const;
    double height() const;

    // The drawing as a standalone SVG document (UTF-8). Throws FamilyTreeLayoutError.
    std::string svg() const;

    // The size at which draw() sets the tree within maxWidth x maxHeight points: its natural
    // size, or smaller to fit (never larger). Throws FamilyTreeLayoutError.
    struct Size {
        double width = 0;
        double height = 0;
    };
    Size fittedSize(double maxWidth, double maxHeight) const;

    // Draws the tree into `cr` at fittedSize(maxWidth, maxHeight), its top-left corner at the
    // origin of the current transformation, as vector graphics where `cr` keeps vectors. Throws
    // FamilyTreeLayoutError.
    void draw(cairo_t* cr, double maxWidth, double maxHeight) const;

    // A picture of the tree in pixels: 32-bit words in native byte order, alpha in the top
    // byte, colours premultiplied by alpha, `stride` bytes from one row to the next.
    struct Image {
        int width = 0;
        int height = 0;
        int stride = 0;
        std::vector<std::uint32_t> pixels;
    };
    // Draws the tree at `pixelsPerPoint` pixels to its point on a white ground. The largest
    // picture drawn is maxImageSide pixels a side and maxImagePixels in all: a scale that asks
    // for more draws at the largest scale that fits. Throws FamilyTreeLayoutError.
    Image image(double pixelsPerPoint) const;
    static constexpr int maxImageSide = 16384;
    static constexpr long maxImagePixels = 48L * 1024 * 1024;

private:
    struct Graph;
    std::unique_ptr<Graph> graph_;
    // Graphviz's drawing, recorded once: where its ink lies and the scale that fits it.
    void record() const;
    double fitScale(double maxWidth, double maxHeight) const;
};

}  // namespace corvane
