/*
 * Draws a report as one SVG page, written to the stream from back to front. chart reads the rates
 * and fixes the axes by the last level; drawGrid then lays the grid, and drawSeries puts each
 * series on top, picking its rate through the member pointer in kSeries. Axes alone turns levels
 * and rates into page positions, so dots, lines and grid agree.
 */
#include "levelbot/Chart.h"

#include <fmt/core.h>

#include <map>
#include <ostream>

#include "levelbot/LevelSet.h"
#include "levelbot/Report.h"

namespace levelbot {
namespace {

constexpr int kWidth = 1100, kHeight = 520;
constexpr int kPlotLeft = 60, kPlotTop = 70, kPlotWidth = 1010, kPlotHeight = 400;
constexpr int kLegendLeft = 560, kLegendPitch = 175, kTitleBaseline = 36;

struct Series {
    std::string_view name;
    std::string_view colour;
    // Names the field of Rates to plot, which lets one drawSeries serve every series.
    double Rates::*rate;
};

constexpr Series kSeries[] = {
    {"bot wins", "#1769aa", &Rates::win},
    {"bot gets three stars", "#d08700", &Rates::threeStars},
    {"random player wins", "#b03a5b", &Rates::randomWin},
};

/// Places levels and rates on the page.
struct Axes {
    int lastLevel;

    // Level 50 of 100 lands at 60 + 1010 * 50 / 100 = 565. The level is a double because
    // drawSeries also places mean levels, which may be fractions.
    double x(double level) const { return kPlotLeft + kPlotWidth * level / lastLevel; }
    // SVG counts y downwards, hence 1 - rate: a rate of 1 lies at 70 and a rate of 0 at 470.
    double y(double rate) const { return kPlotTop + kPlotHeight * (1 - rate); }
};

std::string label(double x, double y, std::string_view anchor, std::string_view text) {
    return fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"{}\">{}</text>\n", x, y, anchor, text);
}

std::string dot(double x, double y, double radius, std::string_view colour, double opacity = 1) {
    return fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{}\" fill=\"{}\" opacity=\"{}\"/>\n", x, y,
                       radius, colour, opacity);
}

void drawGrid(std::ostream& out, const Axes& axes) {
    for (int percent = 0; percent <= 100; percent += 25) {
        const double y = axes.y(percent / 100.0);
        out << fmt::format("<path d=\"M{} {}h{}\" stroke=\"#ddd\"/>\n", kPlotLeft, y, kPlotWidth)
            << label(kPlotLeft - 8, y + 5, "end", fmt::format("{}%", percent));
    }
    // Marks the last level of each full region; a report that ends before level 20 gets no such
    // line.
    for (int level = kLevelsPerRegion; level <= axes.lastLevel; level += kLevelsPerRegion) {
        out << fmt::format("<path d=\"M{:.1f} {}v{}\" stroke=\"#eee\"/>\n", axes.x(level), kPlotTop,
                           kPlotHeight)
            << label(axes.x(level), axes.y(0) + 24, "middle", std::to_string(level));
    }
}

/// A dot for each level, and a line through the means of the regions.
void drawSeries(std::ostream& out, const Axes& axes, const std::vector<Rates>& lines, const Series& series) {
    struct Sums {
        double levels = 0, rates = 0, count = 0;
    };
    // The map is walked in ascending order of region, which makes the line run from left to right.
    std::map<int, Sums> regions;
    for (const Rates& rates : lines) {
        out << dot(axes.x(rates.level), axes.y(rates.*series.rate), 2, series.colour, 0.4);
        // Levels count from 1, so 1 is taken off first: levels 1 to 20 fall in region 0 and level
        // 21 in region 1.
        Sums& sums = regions[(rates.level - 1) / kLevelsPerRegion];
        sums = {sums.levels + rates.level, sums.rates + rates.*series.rate, sums.count + 1};
    }
    out << fmt::format("<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"3\" points=\"", series.colour);
    // A point sits at the mean level of its region, 10.5 for a full first one. A region without
    // levels has no entry, so count is never 0 here.
    for (const auto& [region, sums] : regions)
        out << fmt::format("{:.1f},{:.1f} ", axes.x(sums.levels / sums.count),
                           axes.y(sums.rates / sums.count));
    out << "\"/>\n";
}

}  // namespace

int chart(const Arguments& arguments, std::ostream& out) {
    arguments.allowOnly({});
    if (arguments.plain().size() != 1) throw BadInput("chart takes one report");
    // The report is read and checked before anything is written, so a bad one leaves no
    // half-finished SVG.
    const std::vector<Rates> lines = parseReport(readText(arguments.plain().front()));
    if (lines.empty()) throw BadInput("the report holds no level");
    // Takes the last line for the highest level, which holds for the ascending order in which
    // report prints.
    const Axes axes{lines.back().level};

    out << fmt::format(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
               "font-family=\"sans-serif\" font-size=\"14\" fill=\"#333\">\n"
               "<rect width=\"{0}\" height=\"{1}\" fill=\"white\"/>\n",
               kWidth, kHeight)
        << label(kPlotLeft, kTitleBaseline, "start", "Share of runs by level (dots) and by region (lines)");
    drawGrid(out, axes);
    int legendX = kLegendLeft;
    for (const Series& series : kSeries) {
        drawSeries(out, axes, lines, series);
        out << dot(legendX, kTitleBaseline - 5, 5, series.colour)
            << label(legendX + 10, kTitleBaseline, "start", series.name);
        legendX += kLegendPitch;
    }
    out << "</svg>\n";
    return 0;
}

}  // namespace levelbot
