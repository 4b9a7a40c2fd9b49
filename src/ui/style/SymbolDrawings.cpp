/*
 * Draws the interface's symbols as vector shapes, looked up by name in a table of small drawing
 * functions. drawSymbol finds the entry, maps the 24-unit grid onto the largest centred square of
 * the target and hands the entry a Canvas, which paints in one opaque colour. Shapes are laid down
 * back to front: a drawing may erase part of what it has painted and then draw over the gap, so
 * the order of calls within an entry matters. Erasing also removes whatever the target held
 * before, so the painter needs a surface with an alpha channel that holds nothing else.
 */
#include "ui/style/SymbolDrawings.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace glowmere::ui {

namespace {

// The symbols are drawn on a 24 x 24 grid with round caps and joins. Parts
// that must stand apart from their neighbours clear a margin first, which is
// why the painter draws on a layer of its own (see Symbols.cpp).
class Canvas {
public:
    Canvas(QPainter& painter, const QColor& colour) : painter_(painter), colour_(colour) {}

    void stroke(const QPainterPath& path, double width) {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_.strokePath(path, pen(width, colour_));
    }
    void line(QPointF from, QPointF to, double width) {
        QPainterPath path(from);
        path.lineTo(to);
        stroke(path, width);
    }
    void fill(const QPainterPath& path) {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_.fillPath(path, colour_);
    }
    // Clears the path's area, and a margin of `width` around it.
    void clear(const QPainterPath& path, double width = 0) {
        // Clear mode turns the covered pixels transparent whatever the brush colour, so black here
        // is arbitrary. Source-over is put back afterwards for painting that does not go through
        // stroke or fill.
        painter_.setCompositionMode(QPainter::CompositionMode_Clear);
        painter_.fillPath(path, Qt::black);
        if (width > 0) {
            // The pen straddles the outline, so half its width falls outside: a width of 3 erases
            // 1.5 units beyond the path.
            painter_.strokePath(path, pen(width, Qt::black));
        }
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    void clearLine(QPointF from, QPointF to, double width) {
        QPainterPath path(from);
        path.lineTo(to);
        painter_.setCompositionMode(QPainter::CompositionMode_Clear);
        painter_.strokePath(path, pen(width, Qt::black));
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

private:
    static QPen pen(double width, const QColor& colour) {
        QPen result(colour, width);
        // Round caps extend a line by half its width at both ends, which the gaps in the drawings
        // below allow for.
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
        return result;
    }

    QPainter& painter_;
    QColor colour_;
};

// The usual stroke width in grid units: 1.8 pixels for a symbol 24 pixels wide, 3.6 for one of 48.
constexpr double line = 1.8;

QPainterPath roundedRect(double x, double y, double width, double height, double radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, width, height), radius, radius);
    return path;
}

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Angles run clockwise from the right, since y grows downwards: -90 is straight up and 45 is down
// to the right.
QPointF polar(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::cos(radians), centre.y() + radius * std::sin(radians)};
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first) {
            path.moveTo(point);
            first = false;
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

void monitor(Canvas& canvas) {
    canvas.stroke(roundedRect(2.5, 3.5, 19, 13, 2.5), line);
    canvas.line({12, 16.5}, {12, 20.5}, line);
    canvas.line({7.5, 20.5}, {16.5, 20.5}, line);
}

// Cuts the mark out of what is already painted, so it must come after the shape it sits on. The
// bar's round cap ends 0.5 widths below its end point and the dot begins 0.75 widths below,
// leaving a bridge of 0.25 widths between them.
void exclamation(Canvas& canvas, QPointF top, double length, double width) {
    canvas.clearLine(top, {top.x(), top.y() + length}, width);
    canvas.clear(circle({top.x(), top.y() + length + width * 1.35}, width * 0.6));
}

// Size is the height from apex to base, before the outline is added. With apex (12, 3) and size
// 17.5 the base runs from x 2.2 to 21.8 at y 20.5; the outline is 2.8 wide and adds 1.4 around
// that, so the shape still fits the grid.
void warningTriangle(Canvas& canvas, QPointF apex, double size) {
    const double half = size * 0.56;
    QPainterPath triangle =
        polygon({apex, {apex.x() + half, apex.y() + size}, {apex.x() - half, apex.y() + size}});
    canvas.fill(triangle);
    // Stroking the filled shape rounds its corners.
    canvas.stroke(triangle, size * 0.16);
    exclamation(canvas, {apex.x(), apex.y() + size * 0.33}, size * 0.3, size * 0.12);
}

// The shift moves the body right, in grid units: 0 leaves room for the waves, while 4.5 puts it at
// x 7 to 16.5, near the middle.
void speaker(Canvas& canvas, double shift) {
    const QPainterPath body = polygon({{2.5 + shift, 9},
                                       {6.5 + shift, 9},
                                       {12 + shift, 4.5},
                                       {12 + shift, 19.5},
                                       {6.5 + shift, 15},
                                       {2.5 + shift, 15}});
    canvas.fill(body);
    canvas.stroke(body, 1.2);
}

// Takes angles in the clockwise sense of polar, so -40 with a sweep of 80 is a bow centred on the
// right-hand side.
QPainterPath arc(QPointF centre, double radius, double fromDegrees, double sweepDegrees) {
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // Qt's angles run counter-clockwise on screen.
    path.arcMoveTo(box, -fromDegrees);
    path.arcTo(box, -fromDegrees, -sweepDegrees);
    return path;
}

using Drawing = void (*)(Canvas&);

struct Entry {
    std::string_view name;
    Drawing draw;
};

// Searched from the front by exact name, so the order carries no meaning. The array's size must
// match the entries: with too few, the rest would hold null functions.
const std::array<Entry, 19> drawings{{
    {"display", [](Canvas& c) { monitor(c); }},
    {"display.trianglebadge.exclamationmark",
     [](Canvas& c) {
         monitor(c);
         const QPainterPath badge = polygon({{18, 10.5}, {24, 22}, {12, 22}});
         // Erases the screen behind the badge before the badge is drawn. The erased triangle is
         // larger than the drawn one, which leaves a clear band between the two.
         c.clear(badge, 3);
         warningTriangle(c, {18, 12}, 9.5);
     }},
    {"exclamationmark.triangle.fill",
     [](Canvas& c) {
         warningTriangle(c, {12, 3}, 17.5);
     }},
    {"minus.circle",
     [](Canvas& c) {
         c.stroke(circle({12, 12}, 9), line);
         c.line({7.5, 12}, {16.5, 12}, line);
     }},
    {"laptopcomputer",
     [](Canvas& c) {
         c.stroke(roundedRect(4.5, 5, 15, 10.5, 1.5), line);
         c.line({1.5, 18.75}, {22.5, 18.75}, 2.2);
     }},
    {"sun.max.fill",
     [](Canvas& c) {
         c.fill(circle({12, 12}, 4.5));
         for (int ray = 0; ray < 8; ++ray) {
             // Rays start at 7.2, or 6.2 with the round cap, which leaves 1.7 units between them
             // and the disc of radius 4.5.
             c.line(polar({12, 12}, 7.2, 45.0 * ray), polar({12, 12}, 10, 45.0 * ray), 2);
         }
     }},
    {"circle.lefthalf.filled",
     [](Canvas& c) {
         c.stroke(circle({12, 12}, 9), line);
         QPainterPath half;
         half.moveTo(12, 12);
         // From the top, half a turn counter-clockwise in Qt's sense, which covers the left half.
         half.arcTo(QRectF(3, 3, 18, 18), 90, 180);
         half.closeSubpath();
         c.fill(half);
     }},
    {"speaker.fill", [](Canvas& c) { speaker(c, 4.5); }},
    {"speaker.wave.2.fill",
     [](Canvas& c) {
         speaker(c, 0);
         c.stroke(arc({12, 12}, 4.5, -40, 80), line);
         c.stroke(arc({12, 12}, 8.5, -45, 90), line);
     }},
    {"speaker.slash.fill",
     [](Canvas& c) {
         speaker(c, 3);
         // Erased 5 wide and redrawn 1.8 wide, so 1.6 units stay clear on both sides of the slash.
         c.clearLine({3.5, 3.5}, {20.5, 20.5}, 5);
         c.line({3.5, 3.5}, {20.5, 20.5}, line);
     }},
    {"slider.horizontal.3",
     [](Canvas& c) {
         // Each pair is a rail's height and the horizontal place of its knob.
         const std::array<std::pair<double, double>, 3> rows{{{6, 15}, {12, 8}, {18, 17}}};
         for (const auto& [y, knob] : rows) {
             c.line({3, y}, {21, y}, 1.6);
             // Removes the rail inside the knob and up to 3.6 units from its centre; the ring's
             // outer edge is at 3.2, so a gap of 0.4 remains.
             c.clear(circle({knob, y}, 2.4), 2.4);
             c.stroke(circle({knob, y}, 2.4), 1.6);
         }
     }},
    {"rectangle.connected.to.line.below",
     [](Canvas& c) {
         c.stroke(roundedRect(4, 3, 16, 10.5, 2), line);
         c.line({12, 13.5}, {12, 19.5}, line);
         c.line({3.5, 19.5}, {20.5, 19.5}, line);
     }},
    {"cable.connector.horizontal",
     [](Canvas& c) {
         c.line({1.5, 12}, {6.5, 12}, 2.2);
         c.fill(roundedRect(6.5, 7, 9, 10, 1.8));
         c.stroke(roundedRect(15.5, 9, 6, 6, 1), 1.6);
     }},
    {"cable.connector",
     [](Canvas& c) {
         c.stroke(roundedRect(9, 2.5, 6, 6, 1), 1.6);
         c.fill(roundedRect(7, 8.5, 10, 9, 1.8));
         c.line({12, 17.5}, {12, 22.5}, 2.2);
     }},
    {"arrow.right.circle",
     [](Canvas& c) {
         c.stroke(circle({12, 12}, 9), line);
         c.line({7.5, 12}, {16, 12}, line);
         QPainterPath head({12.5, 8.5});
         head.lineTo(16, 12);
         head.lineTo(12.5, 15.5);
         c.stroke(head, line);
     }},
    {"wand.and.rays",
     [](Canvas& c) {
         c.line({3.5, 20.5}, {13, 11}, 2.6);
         const QPointF tip(16.5, 7.5);
         // The stick reaches the tip from the lower left, at 135 degrees, so no ray is drawn
         // there.
         for (const double angle : {-90.0, -45.0, 0.0, 45.0, 180.0, -135.0}) {
             c.line(polar(tip, 2.8, angle), polar(tip, 5.3, angle), 1.6);
         }
     }},
    {"dial.medium",
     [](Canvas& c) {
         // A knob: its rim, the mark it points with, and the ends of its scale.
         const QPointF centre(12, 12.5);
         c.stroke(circle(centre, 7.5), line);
         c.fill(circle(polar(centre, 4.2, -130), 1.7));
         // The scale's ends lie at the lower left and lower right, outside the rim.
         for (const double angle : {135.0, 45.0}) {
             c.line(polar(centre, 9.8, angle), polar(centre, 11, angle), 1.8);
         }
     }},
    {"chevron.right",
     [](Canvas& c) {
         QPainterPath path({9, 5});
         path.lineTo(16, 12);
         path.lineTo(9, 19);
         c.stroke(path, 2.2);
     }},
    {"chevron.down",
     [](Canvas& c) {
         QPainterPath path({5, 9});
         path.lineTo(12, 16);
         path.lineTo(19, 9);
         c.stroke(path, 2.2);
     }},
}};

const Entry* find(std::string_view name) {
    for (const Entry& entry : drawings) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

bool hasSymbolDrawing(std::string_view name) {
    return find(name) != nullptr;
}

bool drawSymbol(QPainter& painter, std::string_view name, const QRectF& target,
                const QColor& colour) {
    const Entry* entry = find(name);
    // An unknown name returns before the painter is touched.
    if (entry == nullptr) {
        return false;
    }
    const double side = std::min(target.width(), target.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved before scaling, so the offset is in the target's own units. A target of 48 by 24 gives
    // a side of 24, placed 12 from the left at scale 1.
    painter.translate(target.center().x() - side / 2, target.center().y() - side / 2);
    painter.scale(side / 24.0, side / 24.0);
    QColor opaque = colour;
    // With a translucent colour, the places where fills and strokes overlap would come out denser;
    // the caller applies the alpha to the finished symbol.
    opaque.setAlpha(255);
    Canvas canvas(painter, opaque);
    entry->draw(canvas);
    painter.restore();
    return true;
}

} // namespace glowmere::ui
