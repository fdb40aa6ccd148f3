#pragma once

// Internal: the generator's run-time companions of a report's layout ("plans"), compiled
// once per generation: dependency order of the items, which of them cross pages, and
// what the current printing of each computed.

#include "reportengine/Band.h"
#include "reportengine/Group.h"
#include "reportengine/Report.h"
#include "reportengine/Section.h"
#include "reportengine/TextLayout.h"

#include "common/Decimal.h"

#include <QVariant>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace reportengine {

class DataSource;

namespace detail {

// Where the flow of a band has got to: a page and a height on it.
struct FlowPos
{
    int page = 0;
    double y = 0;
    friend bool operator<(const FlowPos &a, const FlowPos &b) { return a.page != b.page ? a.page < b.page : a.y < b.y; }
};

struct SourceState
{
    int epoch = 0;                 // bumped whenever the generator rewinds the source
    bool useSnapshot = false;      // footers and summaries read the last row kept here
    std::vector<int> fields;       // columns worth keeping in the snapshot
    std::vector<QVariant> snapshot; // by column
};

struct ContainerPlan;
struct SectionPlan;

// Run-time companion of one layout item: its place in the dependency order and what
// the current printing of its band computed for it.
struct ChildPlan
{
    Item *item = nullptr;
    int below = -1;          // sibling index
    bool flows = false;      // holds a section, so it may cross pages
    bool deferred = false;   // placed once the container's height is known
    std::unique_ptr<ContainerPlan> block;
    SectionPlan *section = nullptr;

    // caches
    Font lastFont;
    int metricsFont = -1;
    int modelStyle = -1;
    DataSource *source = nullptr;
    SourceState *sourceState = nullptr;
    QString resolvedField;
    int fieldIndex = -1;
    int epoch = -1;
    std::optional<common::Decimal> total; // sums

    // current printing
    bool visible = true;
    double top = 0;          // relative to the container's top (or to its root in a flow)
    double height = 0;
    QString text;
    std::vector<LineBox> lines;
};

struct ContainerPlan
{
    double designTop = 0;     // band coordinates
    double designHeight = 0;
    bool grows = true;
    bool flows = false;
    double extentDesign = 0;  // lowest design bottom of the children that push its height
    double designBottomAll = 0;
    Section *owner = nullptr; // whose data source fields default to
    std::vector<ChildPlan> children; // item order (paint order)
    std::vector<int> order;          // dependency order
    std::vector<int> rootOf;         // flows: -1 for the container's top, else the flowing child above
};

struct BandPlan
{
    Band *band = nullptr;
    ContainerPlan root;
};

struct GroupPlan
{
    Group *group = nullptr;
    BandPlan header;
    BandPlan footer;
    DataSource *source = nullptr;
    SourceState *sourceState = nullptr;
    int fieldIndex = -1;
    int epoch = -1;
    QVariant key;
    bool open = false;
};

struct SectionPlan
{
    Section *section = nullptr;
    BandPlan title;
    BandPlan detail;
    BandPlan summary;
    std::vector<GroupPlan> groups;
    std::vector<ChildPlan *> sums;
    std::vector<ChildPlan *> nonDetailFields; // fields printed outside the detail band
};

struct RunState
{
    SectionPlan *plan = nullptr;
    int outlineBase = 0;
};
// The plans of one report, compiled from its layout.
struct Plans
{
    std::vector<std::unique_ptr<SectionPlan>> sections;
    SectionPlan *body = nullptr;
    BandPlan pageHeader;
    BandPlan pageFooter;

    // Throws ReportError on a layout that cannot be generated.
    void compile(Report &report);

private:
    void compileContainer(ContainerPlan &cp, std::vector<Item> &items, double designTop, double designHeight,
                          bool grows, Section *owner, SectionPlan *sums, std::set<Section *> &visiting);
    void compileBand(BandPlan &bp, Band &band, Section *owner, SectionPlan *sums, std::set<Section *> &visiting,
                     bool detail = false);
    SectionPlan *compileSection(Section &s, std::set<Section *> &visiting);
};

} // namespace detail
} // namespace reportengine
