#include "tree/FamilyTreeLayout.hpp"

#include <cairo.h>
#include <gvc.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string_view>
#include <vector>

namespace corvane {

namespace {

// Graphviz's global state (its context, plugins and the layout engines' statics) is shared by
// the whole process and not safe for concurrent use: every call into it holds this lock.
std::mutex& graphvizLock() {
    static std::mutex lock;
    return lock;
}

// One context for the life of the process, made on first use (under the lock) and kept to the
// end: making one loads the plugins, and releasing it would unload them, taking with them the
// state that Pango and fontconfig still hold on their behalf.
GVC_t* graphvizContext() {
    static GVC_t* const gvc = [] {
        agseterr(AGMAX);  // no messages on standard error: failures are reported by the return codes
        return gvContext();
    }();
    return gvc;
}

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // Control characters have no place in a label: shown as spaces.
                out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

std::string row(std::string_view content) {
    return "<TR><TD>" + std::string(content) + "</TD></TR>";
}

// The box's text as a Graphviz HTML-like label: the title in bold, the role small, the shares,
// and the reason for taking nothing in italics.
std::string label(const FamilyTreeNode& node) {
    std::string html = R"(<TABLE BORDER="0" CELLBORDER="0" CELLSPACING="0" CELLPADDING="1">)";
    html += row("<B>" + escaped(node.title) + "</B>");
    if (!node.role.empty()) html += row(R"(<FONT POINT-SIZE="8">)" + escaped(node.role) + "</FONT>");
    for (const auto& line : node.lines) html += row(escaped(line));
    if (node.reason) html += row("<I>" + escaped(noShareReasonText(*node.reason)) + "</I>");
    html += "</TABLE>";
    return html;
}

constexpr const char* takerFill = "#e7f2e4";
constexpr const char* stateFill = "#e3eaf5";
constexpr const char* fadedInk = "#8c8c8c";

}  // namespace

namespace {

// Graphviz's renderers read the attributes of a graph through globals that its last layout set:
// the graph laid out last, which alone may be drawn (under the lock) without laying it out again.
const void* lastLaidOut = nullptr;

}  // namespace

struct FamilyTreeLayout::Graph {
    Agraph_t* g = nullptr;
    double width = 0;
    double height = 0;
    // Graphviz's cairo drawing of the tree, and the box its ink covers.
    cairo_surface_t* recording = nullptr;
    // Guards the recording, made on first use and then replayed: a layout may be drawn from
    // several threads.
    std::mutex drawing;
    double inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;

    ~Graph() {
        const std::lock_guard lock(graphvizLock());
        if (lastLaidOut == this) lastLaidOut = nullptr;
        if (recording != nullptr) cairo_surface_destroy(recording);
        if (g == nullptr) return;
        gvFreeLayout(graphvizContext(), g);
        agclose(g);
    }

    // Lays the graph out again when another has been laid out since, so that Graphviz's globals
    // describe it before it is drawn; the caller holds the lock. Layouts are deterministic: the
    // size stays as it was.
    void makeCurrent() {
        if (lastLaidOut == this) return;
        gvFreeLayout(graphvizContext(), g);
        if (gvLayout(graphvizContext(), g, "dot") != 0)
            throw FamilyTreeLayoutError("The family tree could not be drawn.");
        lastLaidOut = this;
    }
};

namespace {

void set(void* object, const char* name, const std::string& value) {
    agsafeset(object, const_cast<char*>(name), const_cast<char*>(value.c_str()), const_cast<char*>(""));
}

void setHtml(Agraph_t* g, Agnode_t* node, Agsym_t* labelAttribute, const std::string& html) {
    char* text = agstrdup_html(g, const_cast<char*>(html.c_str()));
    agxset(node, labelAttribute, text);
    agstrfree(g, text);
}

// The whole graph with its attributes; the caller holds the lock.
Agraph_t* makeGraph(const FamilyTree& tree) {
    Agraph_t* g = agopen(const_cast<char*>("family"), Agdirected, nullptr);
    if (g == nullptr) throw FamilyTreeLayoutError("The family tree could not be laid out.");
    const auto graphDefault = [&](const char* name, const char* value) {
        agattr(g, AGRAPH, const_cast<char*>(name), const_cast<char*>(value));
    };
    const auto nodeDefault = [&](const char* name, const char* value) {
        return agattr(g, AGNODE, const_cast<char*>(name), const_cast<char*>(value));
    };
    const auto edgeDefault = [&](const char* name, const char* value) {
        agattr(g, AGEDGE, const_cast<char*>(name), const_cast<char*>(value));
    };
    graphDefault("rankdir", "TB");
    graphDefault("nodesep", "0.25");
    graphDefault("ranksep", "0.4");
    graphDefault("fontname", "Helvetica");
    graphDefault("pad", "0.1");
    nodeDefault("shape", "box");
    nodeDefault("style", "rounded");
    nodeDefault("fontname", "Helvetica");
    nodeDefault("fontsize", "10");
    nodeDefault("margin", "0.08,0.04");
    nodeDefault("color", "#404040");
    nodeDefault("fillcolor", "white");
    nodeDefault("fontcolor", "black");
    nodeDefault("penwidth", "1");
    nodeDefault("width", "0.75");
    nodeDefault("height", "0.5");
    Agsym_t* labelAttribute = nodeDefault("label", "\\N");
    edgeDefault("dir", "none");
    edgeDefault("color", "#505050");
    edgeDefault("style", "solid");
    edgeDefault("constraint", "true");
    edgeDefault("penwidth", "1");

    std::vector<Agnode_t*> nodes;
    nodes.reserve(tree.nodes.size());
    Agraph_t* couple = agsubg(g, const_cast<char*>("intestateAndSpouses"), 1);
    set(couple, "rank", "same");
    for (const auto& node : tree.nodes) {
        Agnode_t* n = agnode(g, const_cast<char*>(node.key.c_str()), 1);
        nodes.push_back(n);
        switch (node.kind) {
            case FamilyTreeNode::Kind::junction:
                set(n, "shape", "point");
                set(n, "width", "0.04");
                set(n, "height", "0.04");
                set(n, "color", "#505050");
                continue;
            case FamilyTreeNode::Kind::intestate:
                set(n, "penwidth", "2");
                agsubnode(couple, n, 1);
                break;
            case FamilyTreeNode::Kind::state:
                set(n, "style", "filled");
                set(n, "fillcolor", stateFill);
                break;
            case FamilyTreeNode::Kind::person:
                if (node.takes()) {
                    set(n, "style", "rounded,filled");
                    set(n, "fillcolor", takerFill);
                } else {
                    set(n, "style", "rounded,dashed");
                    set(n, "color", fadedInk);
                    set(n, "fontcolor", fadedInk);
                }
                break;
        }
        setHtml(g, n, labelAttribute, label(node));
    }
    for (const auto& edge : tree.edges) {
        if (edge.from >= nodes.size() || edge.to >= nodes.size()) continue;
        Agedge_t* e = agedge(g, nodes[edge.from], nodes[edge.to], nullptr, 1);
        switch (edge.kind) {
            case FamilyTreeEdge::Kind::descent: break;
            case FamilyTreeEdge::Kind::partner:
                agsubnode(couple, nodes[edge.to], 1);
                set(e, "penwidth", "2");
                set(e, "constraint", "false");
                break;
            case FamilyTreeEdge::Kind::bonaVacantia: set(e, "style", "dashed"); break;
        }
    }
    return g;
}

}  // namespace

FamilyTreeLayout::FamilyTreeLayout(const FamilyTree& tree) : graph_(std::make_unique<Graph>()) {
    const std::lock_guard lock(graphvizLock());
    if (graphvizContext() == nullptr) throw FamilyTreeLayoutError("The family tree could not be laid out.");
    graph_->g = makeGraph(tree);
    if (gvLayout(graphvizContext(), graph_->g, "dot") != 0) {
        agclose(graph_->g);
        graph_->g = nullptr;
        throw FamilyTreeLayoutError("The family tree could not be laid out.");
    }
    lastLaidOut = graph_.get();
    // The bounding box of the layout, to which the renderers add the pad on every side.
    const boxf box = GD_bb(graph_->g);
    constexpr double pad = 0.1 * 72;
    graph_->width = box.UR.x - box.LL.x + 2 * pad;
    graph_->height = box.UR.y - box.LL.y + 2 * pad;
}

FamilyTreeLayout::~FamilyTreeLayout() = default;

double FamilyTreeLayout::width() const {
    return graph_->width;
}
double FamilyTreeLayout::height() const {
    return graph_->height;
}

std::string FamilyTreeLayout::svg() const {
    const std::lock_guard lock(graphvizLock());
    graph_->makeCurrent();
    char* data = nullptr;
    unsigned int length = 0;
    if (gvRenderData(graphvizContext(), graph_->g, "svg", &data, &length) != 0 || data == nullptr) {
        if (data != nullptr) gvFreeRenderData(data);
        throw FamilyTreeLayoutError("The family tree could not be drawn.");
    }
    std::string out(data, length);
    gvFreeRenderData(data);
    return out;
}

void FamilyTreeLayout::record() const {
    // The caller holds graph_->drawing.
    if (graph_->recording != nullptr) return;
    // Every cairo call under the lock too: cairo shares caches and pools between threads in ways
    // the sanitizer cannot see.
    const std::lock_guard lock(graphvizLock());
    // Graphviz's cairo renderer ends its page by finishing the surface it drew on, and sets its
    // own scale for the device. It draws on a window of its own onto an unbounded recording, which
    // is then set on the caller's surface at the size wanted, measured by the ink it left.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_surface_t* window =
        cairo_surface_create_for_rectangle(recording, 0, 0, 4 * graph_->width + 72, 4 * graph_->height + 72);
    cairo_t* context = cairo_create(window);
    int rc = 0;
    try {
        graph_->makeCurrent();
        rc = gvRenderContext(graphvizContext(), graph_->g, "pdf:cairo", context);
    } catch (const FamilyTreeLayoutError&) {
        rc = -1;
    }
    const cairo_status_t status = cairo_status(context);
    cairo_destroy(context);
    // Graphviz keeps a reference to the surface it drew on; finishing the window lets go of the
    // recording behind it all the same.
    cairo_surface_finish(window);
    cairo_surface_destroy(window);
    double x = 0, y = 0, width = 0, height = 0;
    cairo_recording_surface_ink_extents(recording, &x, &y, &width, &height);
    if (rc != 0 || status != CAIRO_STATUS_SUCCESS || width <= 0 || height <= 0) {
        cairo_surface_destroy(recording);
        throw FamilyTreeLayoutError("The family tree could not be drawn.");
    }
    graph_->recording = recording;
    graph_->inkX = x;
    graph_->inkY = y;
    graph_->inkWidth = width;
    graph_->inkHeight = height;
}

double FamilyTreeLayout::fitScale(double maxWidth, double maxHeight) const {
    record();
    // The ink at its natural size is the layout's box, without the pad.
    constexpr double pad = 2 * 0.1 * 72;
    const double natural = std::max(graph_->width - pad, 1.0) / graph_->inkWidth;
    return std::min({natural, maxWidth / graph_->inkWidth, maxHeight / graph_->inkHeight});
}

FamilyTreeLayout::Size FamilyTreeLayout::fittedSize(double maxWidth, double maxHeight) const {
    const std::lock_guard lock(graph_->drawing);
    const double scale = fitScale(maxWidth, maxHeight);
    return {graph_->inkWidth * scale, graph_->inkHeight * scale};
}

void FamilyTreeLayout::draw(cairo_t* cr, double maxWidth, double maxHeight) const {
    const std::lock_guard lock(graph_->drawing);
    const double scale = fitScale(maxWidth, maxHeight);
    // One picture painted at a time, as in image().
    const std::lock_guard painting(graphvizLock());
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, graph_->recording, -graph_->inkX, -graph_->inkY);
    cairo_rectangle(cr, 0, 0, graph_->inkWidth, graph_->inkHeight);
    cairo_fill(cr);
    cairo_restore(cr);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) throw FamilyTreeLayoutError("The family tree could not be drawn.");
}

FamilyTreeLayout::Image FamilyTreeLayout::image(double pixelsPerPoint) const {
    const std::lock_guard lock(graph_->drawing);
    record();
    if (!(pixelsPerPoint > 0)) throw FamilyTreeLayoutError("The family tree could not be drawn.");
    // The picture is the layout's box with its pad at the scale asked; the ink is set inside the
    // pad at the scale that fits it there.
    constexpr double pad = 0.1 * 72;
    double scale = pixelsPerPoint;
    scale *= std::min({1.0, maxImageSide / (graph_->width * scale), maxImageSide / (graph_->height * scale),
                       std::sqrt(maxImagePixels / (graph_->width * scale * graph_->height * scale))});
    const double fit = std::min(std::max(graph_->width - 2 * pad, 1.0) / graph_->inkWidth,
                                std::max(graph_->height - 2 * pad, 1.0) / graph_->inkHeight);
    Image image;
    image.width = std::max(1, static_cast<int>(std::floor(graph_->width * scale)));
    image.height = std::max(1, static_cast<int>(std::floor(graph_->height * scale)));
    image.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, image.width);
    if (image.stride <= 0) throw FamilyTreeLayoutError("The family tree could not be drawn.");
    image.pixels.assign(static_cast<std::size_t>(image.stride / 4) * static_cast<std::size_t>(image.height),
                        0xffffffffU);
    // Replaying the recording reaches cairo's shared caches and pools, and the sanitizer cannot see
    // how cairo orders them between threads: one picture is painted at a time, under the lock
    // that already orders every Graphviz call.
    const std::lock_guard painting(graphvizLock());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.stride);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, pad * scale, pad * scale);
    cairo_scale(cr, fit * scale, fit * scale);
    cairo_set_source_surface(cr, graph_->recording, -graph_->inkX, -graph_->inkY);
    cairo_rectangle(cr, 0, 0, graph_->inkWidth, graph_->inkHeight);
    cairo_fill(cr);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw FamilyTreeLayoutError("The family tree could not be drawn.");
    return image;
}

}  // namespace corvane
