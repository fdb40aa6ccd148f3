/*
 * Builds the dispatcher invoice report in a Report: a page header, a page footer, and a body whose
 * one run-once group carries the invoice header and footer bands. Each band stacks named blocks
 * and nested sections, and each later one names, through below(), the item it follows. The string
 * given to named() and the one passed to below() must therefore stay identical. Nested sections
 * draw rows from the sources in DispatcherSources: goods from produtos, containers from container
 * and shipping details from shippingDetails; single values come from invoice.
 */
#include "reports/DispatcherReportLayout.h"

#include "reportengine/Report.h"

#include <memory>

using namespace reportengine;

namespace reports {

namespace {

// Patterns of the document.
constexpr QLatin1StringView kWeight{"#,0.000;(#,0.000)"};
// kPlainMoney has no ';' section and is used only for the ADV value; kMoney and kWeight share one
// two-section form, with two and three decimals.
constexpr QLatin1StringView kMoney{"#,0.00;(#,0.00)"};
constexpr QLatin1StringView kPlainMoney{"#,##0.00"};

// Width of the full-width boxes, lines and blocks; the shipping-details bands write their own
// widths (197.379, 198.173) and do not follow this constant.
constexpr double kFullWidth = 197.3;
// "PERCENT COMISSION:" measures wider than its box and grows to the right of it, away
// from the margin: the percentage starts after it.
constexpr double kCommissionValueLeft = 31.75;
// Fill of the title bands of the goods, container and shipping-details sections, and of the strip
// in the HC block.
const QColor kSilver(0xc0, 0xc0, 0xc0);

// Column separators of the goods table and of the container table.
constexpr std::initializer_list<double> kGoodsColumns = {75.936, 96.573, 116.681, 136.79, 157.163, 177.007};
// Eight separators make the container table's nine columns, CONTAINER to EXPIRY DATE; each header
// label starts just right of one, e.g. BILL at 26.449 after 24.065.
constexpr std::initializer_list<double> kContainerColumns = {24.065, 40.993, 65.595, 83.582,
                                                              100.502, 114.518, 142.317, 169.847};

// plain8 is the caption font through caption(); bold8 serves the invoice values and many header
// labels.
Font plain8() { return arial(8); }
Font bold8() { return arial(8).bold(); }

// Caption and field of one labelled value, the way the document pairs them.
Item caption(const QString &text, Geometry g) { return label(text, g).font(plain8()).right(); }

// Each caption box ends just before its value: INVOICE: runs 52.123 + 12.435 = 64.558, and its
// field starts at 65.352.
Band pageHeader(DataSource *invoice)
{
    Band b(16.14, true);
    // The logo is named with layout::kLogo, so code holding the same constant can find this item;
    // PORT_OF_DISCHARGE is the header's only memo and spans from 75.936 to 197.115.
    b << image({0, 0.529, 42.863, 15.346}).named(QString::fromLatin1(layout::kLogo))
      << caption(QStringLiteral("INVOICE:"), {52.123, 1.058, 12.435, 3.175})
      << field(QStringLiteral("INVOICE"), {65.352, 1.058, 38.365, 3.44}).font(bold8().underline()).from(invoice)
      << caption(QStringLiteral("CONTRACT:"), {114.829, 1.323, 16.404, 3.175})
      << field(QStringLiteral("CONTRACT"), {132.027, 1.323, 63.765, 3.44}).font(bold8()).from(invoice)
      << caption(QStringLiteral("DEAD LINE:"), {47.89, 6.879, 16.669, 4.233})
      << field(QStringLiteral("DEAD_LINE"), {65.352, 6.879, 27.252, 3.44}).font(bold8()).from(invoice)
      << caption(QStringLiteral("PORT OF LOADING:"), {104.246, 6.879, 26.988, 3.175})
      << field(QStringLiteral("PORT_OF_LOADING"), {132.027, 6.879, 64.558, 3.44}).font(bold8()).from(invoice)
      << caption(QStringLiteral("PORT OF DISCHARGE:"), {44.45, 12.7, 30.956, 3.175})
      << memo(QStringLiteral("PORT_OF_DISCHARGE"), {75.936, 12.7, 121.179, 3.44}).font(bold8()).wrapByChar().from(invoice);
    return b;
}

// A full-width invisible block holding a caption and a postal block that grows.
Item postalBlock(const QString &name, double top, double height, const QString &text, Geometry captionBox,
                 const QString &column, Geometry memoBox, DataSource *invoice, const QString &below = {})
{
    // The block spans the full width at the given top and height and holds the caption and a bold
    // memo of the invoice column; the block, not the memo, carries the name that other items refer
    // to.
    Item b = block({0, top, kFullWidth, height},
                   {caption(text, captionBox),
                    memo(column, memoBox).font(bold8()).wrapByChar().from(invoice)})
                 .named(name);
    // Only the first block of a chain, such as the importer block, passes no name; each of the
    // others names the block it follows.
    if (!below.isEmpty())
        b.setBelow(below);
    return b;
}

// Goods table over produtos: the six separators in kGoodsColumns split seven columns, GOODS to
// TOTAL, and each header sits in the gap after a separator (CARTONS at 76.994 after 75.936).
std::shared_ptr<Section> goodsSection(DataSource *produtos)
{
    auto s = std::make_shared<Section>();
    s->name = QStringLiteral("goods");
    s->outlineTitle = QStringLiteral("Goods");
    s->source = produtos;

    s->title = Band(11.642, true);
    // Title separators start at 7.144, under the banner's hline, and are 4.498 long, so they end
    // at 11.642, the band's height; the silver box spans 2.117 + 9.525 = 11.642 too.
    s->title << columnLines(kGoodsColumns, 7.144, 4.498)
             << box({0, 2.117, kFullWidth, 9.525}).fill(kSilver)
             << label(QStringLiteral("DESCRIPTION OF THE GOODS"), {70.644, 2.91, 60.854, 3.704}).font(bold8()).center()
             << hline({0, 7.144, kFullWidth, 0.529})
             << label(QStringLiteral("GOODS"), {28.575, 7.673, 12.7, 3.704}).font(bold8())
             << label(QStringLiteral("CARTONS"), {76.994, 7.673, 19.579, 3.704}).font(bold8()).center()
             << label(QStringLiteral("N. WEIGHT"), {97.102, 7.673, 19.579, 3.704}).font(bold8()).center()
             << label(QStringLiteral("G. WEIGHT"), {117.211, 7.673, 19.579, 3.704}).font(bold8()).center()
             << label(QStringLiteral("US$/TON"), {137.319, 7.673, 19.579, 3.704}).font(bold8()).center()
             << label(QStringLiteral("TOTAL FOB"), {157.427, 7.673, 19.579, 3.704}).font(bold8()).center()
             << label(QStringLiteral("TOTAL"), {177.536, 7.673, 19.579, 3.704}).font(bold8()).center();

    const Font row = arial(7);
    s->detail = Band(3.969);
    // Each row repeats the white box and the separators at the row's 3.969 height; the two weights
    // take kWeight and the three money columns kMoney.
    s->detail << box({0, 0, kFullWidth, 3.969}).fill(Qt::white)
              << columnLines(kGoodsColumns, 0, 3.704)
              << field(QStringLiteral("DESCRICAO_PRODUTO"), {0.794, 0.529, 74.613, 2.921}).font(row)
              << field(QStringLiteral("QUANTIDADE"), {76.465, 0.529, 18.521, 2.921}).font(row).right()
              << field(QStringLiteral("PESO"), {97.102, 0.529, 19.05, 2.921}).font(row).right().format(kWeight)
              << field(QStringLiteral("PESO_BRUTO"), {117.211, 0.529, 19.05, 2.921}).font(row).right().format(kWeight)
              << field(QStringLiteral("VALOR"), {137.319, 0.529, 19.315, 2.921}).font(row).right().format(kMoney)
              << field(QStringLiteral("VALOR_TOTAL_FOB"), {157.692, 0.529, 18.785, 2.921}).font(row).right().format(kMoney)
              << field(QStringLiteral("VALOR_TOTAL"), {177.536, 0.529, 18.785, 2.921}).font(row).right().format(kMoney);

    const Font total = arial(7).bold();
    s->summary = Band(3.969, true);
    // The totals row sums quantity, both weights, FOB and total; US$/TON has no sum, and only the
    // FOB total is blanked when it is zero.
    s->summary << box({0, 0, kFullWidth, 3.969}).fill(Qt::white)
               << columnLines(kGoodsColumns, 0, 3.97)
               << label(QStringLiteral("TOTAL"), {2.307, 0.529, 8.086, 2.921}).font(total).center()
               << sum(QStringLiteral("QUANTIDADE"), {76.2, 0.529, 18.785, 2.91}).font(total).right()
               << sum(QStringLiteral("PESO"), {97.102, 0.529, 19.05, 2.91}).font(total).right().format(kWeight)
               << sum(QStringLiteral("PESO_BRUTO"), {116.946, 0.529, 19.315, 2.91}).font(total).right().format(kWeight)
               << sum(QStringLiteral("VALOR_TOTAL_FOB"), {157.163, 0.529, 19.315, 2.91})
                      .font(total).right().format(kMoney).blankWhenZero()
               << sum(QStringLiteral("VALOR_TOTAL"), {177.271, 0.529, 19.05, 2.91}).font(total).right().format(kMoney);
    return s;
}

// Marks and terms, all values of the invoice source: the section assigns no source and an empty
// detail band, so its title band carries the content.
std::shared_ptr<Section> marksSection(DataSource *invoice)
{
    auto s = std::make_shared<Section>();
    s->name = QStringLiteral("marks and terms");
    s->outlineTitle = QStringLiteral("Shipping marks and terms");
    // Builds a bold field of the invoice source for a column, so each entry below only names its
    // column and box.
    auto value = [invoice](const char *column, Geometry g) {
        return field(QString::fromLatin1(column), g).font(bold8()).from(invoice);
    };
    s->title = Band(25.665);
    s->title << caption(QStringLiteral("SHIPPING MARKS:"), {1.323, 1.588, 24.342, 4.233})
             << value("SHIPPING_MARKS", {26.458, 1.588, 170.392, 4.233});
    // Everything under the marks keeps its distance to the band's bottom.
    const std::vector<Item> anchored = {
        caption(QStringLiteral("PAYMENT TERMS:"), {0, 6.879, 25.665, 4.233}),
        value("FORMA_PAGTO", {26.458, 6.879, 115.359, 4.233}),
        caption(QStringLiteral("INCOTERMS:"), {7.673, 11.642, 17.992, 4.233}),
        value("COND_VENDA", {26.458, 11.642, 25.135, 4.233}),
        caption(QStringLiteral("BOOKING:"), {69.056, 11.642, 14.288, 4.233}),
        value("RESERVA", {84.138, 11.642, 57.679, 4.233}),
        caption(QStringLiteral("ADV:"), {15.61, 16.404, 10.054, 4.233}),
        value("ADV", {26.458, 16.404, 37.571, 4.233}).format(kPlainMoney),
        caption(QStringLiteral("FREIGHT:"), {69.056, 16.404, 14.288, 4.233}),
        value("FREIGHT", {84.138, 16.404, 25.135, 4.233}).format(kMoney),
        caption(QStringLiteral("SHIPPING COMPANY:"), {110.331, 16.404, 28.046, 4.233}),
        value("AGENCIA", {139.171, 16.404, 57.944, 4.233}),
        caption(QStringLiteral("VESSEL:"), {12.7, 21.167, 12.965, 4.233}),
        value("NAVIO", {26.458, 21.167, 83.079, 4.233}),
        caption(QStringLiteral("INSURANCE:"), {120.386, 21.167, 17.992, 3.528}),
        value("VALOR_SEGURO", {139.171, 21.167, 57.944, 4.233}).format(kMoney),
    };
    // Each Item is copied out of the const vector so that setBottomAnchored can change the copy,
    // which is then moved into the band.
    for (Item item : anchored) {
        item.setBottomAnchored(true);
        s->title << std::move(item);
    }
    s->detail = Band(0);
    return s;
}

// Container table over container, with keepTogether set; the two-line headings put SLAUGHTER and
// PRODUCTION over a DATE label, SLAUGHTER's box ending at 0.265 + 2.908 = 3.173, just above DATE
// at 3.175.
std::shared_ptr<Section> containerSection(DataSource *container)
{
    auto s = std::make_shared<Section>();
    s->name = QStringLiteral("containers");
    s->outlineTitle = QStringLiteral("Containers");
    s->source = container;
    s->keepTogether = true;

    const Font head = arial(7).bold();
    s->title = Band(6.35, true);
    s->title << box({0, 0, kFullWidth, 6.35}).fill(kSilver)
             << columnLines(kContainerColumns, 0, 6.085)
             << label(QStringLiteral("SLAUGHTER"), {115.352, 0.265, 15.346, 2.908}).font(head)
             << label(QStringLiteral("PRODUCTION"), {143.11, 0.265, 17.463, 3.704}).font(head) // clear of "DATE" under it
             << label(QStringLiteral("CONTAINER"), {1.058, 1.323, 22.754, 3.175}).font(head)
             << label(QStringLiteral("BILL"), {26.449, 1.323, 10.16, 3.175}).font(head)
             << label(QStringLiteral("SEAL AGENCY"), {42.846, 1.323, 22.225, 3.175}).font(head)
             << label(QStringLiteral("SEAL SIF"), {66.124, 1.323, 16.08, 3.175}).font(head)
             << label(QStringLiteral("HC"), {84.641, 1.323, 4.55, 3.175}).font(head)
             << label(QStringLiteral("FREIGHT"), {102.876, 1.323, 11.113, 2.91}).font(head)
             << label(QStringLiteral("EXPIRY DATE"), {170.641, 1.323, 16.669, 3.175}).font(head)
             << label(QStringLiteral("DATE"), {115.312, 3.175, 10.16, 3.175}).font(head)
             << label(QStringLiteral("DATE"), {143.11, 3.175, 10.054, 3.175}).font(head);

    const Font row = arial(7);
    s->detail = Band(4.498, true);
    // The white box and, in the loop, each separator copied out of columnLines are marked to
    // stretch; the memos added after them are the row's wrapping values.
    s->detail << box({0, 0, kFullWidth, 4.233}).fill(Qt::white).stretchWithBand();
    for (Item separator : columnLines(kContainerColumns, 0, 4.234)) {
        separator.setStretches(true);
        s->detail << std::move(separator);
    }
    // The dates, HC and SIF seal are memos wrapped by character; LACRE_SIF alone uses 6-point
    // Arial, in a 17.716 mm column.
    s->detail << memo(QStringLiteral("DATA_ABATE"), {114.826, 0.528, 26.988, 3.175}).font(row).center().wrapByChar()
              << field(QStringLiteral("NUMERO_CONTAINER"), {1.058, 0.529, 22.754, 3.175}).font(row)
              << field(QStringLiteral("NF"), {26.449, 0.529, 14.014, 3.175}).font(row)
              << field(QStringLiteral("LACRE"), {42.846, 0.529, 22.225, 3.175}).font(row)
              << memo(QStringLiteral("HC"), {84.641, 0.529, 15.596, 3.175}).font(row).wrapByChar()
              << field(QStringLiteral("FREIGHT"), {101.865, 0.529, 12.171, 2.91}).font(row).right().format(kMoney)
              << memo(QStringLiteral("DATA_PRODUCAO"), {142.845, 0.529, 26.723, 3.175}).font(row).center().wrapByChar()
              << memo(QStringLiteral("DATA_VALIDADE"), {170.376, 0.529, 26.723, 3.175}).font(row).center().wrapByChar()
              << memo(QStringLiteral("LACRE_SIF"), {65.877, 0.53, 17.716, 3.175}).font(arial(6)).wrapByChar();
    s->summary = Band(0);
    return s;
}

// Shipping details start on a new page and nest two groups over the detail rows: a once-only group
// whose silver header titles the section, and a group per IDCONTAINER value with reprintHeader
// set, showing the container number and the column captions.
std::shared_ptr<Section> shippingDetailsSection(DataSource *details)
{
    auto s = std::make_shared<Section>();
    s->name = QStringLiteral("shipping details");
    s->outlineTitle = QStringLiteral("Shipping Details");
    s->source = details;
    s->newPage = true;
    s->title = Band(8.731);

    Group outer = Group::once(QStringLiteral("shipping details header"));
    outer.header = Band(5.821);
    outer.header << box({0, 0, 197.379, 5.821}).fill(kSilver).noOutline()
                 << label(QStringLiteral("Shipping Details"), {89.429, 0.794, 22.225, 3.44}).font(bold8()).center();
    outer.footer = Band(0);

    Group perContainer = Group::onField(QStringLiteral("container"), QStringLiteral("IDCONTAINER"));
    perContainer.reprintHeader = true;
    perContainer.outlineTitle = QStringLiteral("Container");
    // Outline entries take their text from NUMCONTAINER, the number the header prints, while the
    // grouping itself keys on IDCONTAINER.
    perContainer.outlineField = QStringLiteral("NUMCONTAINER");
    perContainer.header = Band(12.435);
    perContainer.header << hline({0, 0, 197.379, 0.265})
                        << label(QStringLiteral("Container"), {2.381, 3.44, 15.875, 3.969}).font(arial(9).bold())
                        << field(QStringLiteral("NUMCONTAINER"), {19.05, 3.44, 155.84, 3.969}).font(arial(9))
                        << label(QStringLiteral("Code"), {5.821, 8.202, 14.817, 4.233}).font(bold8()).right()
                        << label(QStringLiteral("Product"), {23.283, 8.202, 16.14, 4.233}).font(bold8())
                        << label(QStringLiteral("Cartons"), {91.546, 8.202, 15.081, 4.233}).font(bold8()).right()
                        << label(QStringLiteral("Net Weight"), {109.802, 8.202, 17.992, 4.233}).font(bold8()).right()
                        << label(QStringLiteral("Gross Weight"), {129.117, 8.202, 23.283, 4.233}).font(bold8()).right()
                        << label(QStringLiteral("Unit Price"), {155.046, 8.202, 20.638, 4.233}).font(bold8()).right()
                        << label(QStringLiteral("Total"), {181.769, 8.202, 14.817, 4.233}).font(bold8()).right()
                        << hline({0, 12.169, 197.379, 0.265});

    // The same four totals close each container and the whole section.
    auto totals = [](Band &band, const QString &resetGroup) {
        // Adds one bold sum to the captured band, reset by the named group; CARTONS, NETWEIGHT,
        // GROSSWEIGHT and TOTAL get the same boxes in both bands.
        auto total = [&](const char *column, Geometry g, const QString &pattern) {
            Item i = sum(QString::fromLatin1(column), g).font(bold8()).right().format(pattern);
            i.setResetGroup(resetGroup);
            band << std::move(i);
        };
        total("CARTONS", {91.546, 0.529, 15.081, 4.233}, kMoney);
        total("NETWEIGHT", {109.273, 0.529, 18.521, 4.233}, kWeight);
        total("GROSSWEIGHT", {130.175, 0.529, 22.225, 4.233}, kWeight);
        total("TOTAL", {177.007, 0.529, 19.579, 4.233}, kMoney);
    };
    perContainer.footer = Band(6.085);
    perContainer.footer << hline({0, 0, 198.173, 1.058})
                        << label(QStringLiteral("Total Container"), {2.381, 0.529, 24.342, 3.704}).font(bold8());
    // This must run before perContainer is moved into s->groups, since it reads perContainer.name;
    // the footer's totals then reset with each container.
    totals(perContainer.footer, perContainer.name);

    s->groups.push_back(std::move(outer));
    s->groups.push_back(std::move(perContainer));

    const Font row = arial(7);
    s->detail = Band(3.175, true);
    s->detail << field(QStringLiteral("CODE"), {1.058, 0, 19.579, 3.175}).font(row).right()
              << field(QStringLiteral("PRODUCT"), {23.283, 0, 66.146, 3.175}).font(row)
              << field(QStringLiteral("CARTONS"), {91.546, 0, 15.081, 3.175}).font(row).right().format(kMoney)
              << field(QStringLiteral("NETWEIGHT"), {109.273, 0, 18.521, 3.175}).font(row).right().format(kWeight)
              << field(QStringLiteral("GROSSWEIGHT"), {130.175, 0, 22.225, 3.175}).font(row).right().format(kWeight)
              << field(QStringLiteral("UNITPRICE"), {154.517, 0, 21.167, 3.175}).font(row).right().format(kMoney)
              << field(QStringLiteral("TOTAL"), {177.007, 0, 19.579, 3.175}).font(row).right().format(kMoney);

    s->summary = Band(7.144, true);
    s->summary << label(QStringLiteral("Total Geral"), {3.175, 0.529, 19.05, 3.704}).font(bold8());
    // The grand total passes an empty group name, unlike the container footer's totals.
    totals(s->summary, QString());
    return s;
}

// Invoice header: the importer, consignee and shipper blocks, then the goods, marks and container
// sections, each naming the one above through below(). The sections have design heights of 4.233,
// 5.027 and 4.498.
Band invoiceHeader(const DispatcherSources &src)
{
    Band b(29.633, true);
    b << postalBlock(QStringLiteral("importer block"), 0.265, 5.292, QStringLiteral("IMPORTER:"),
                     {7.673, 1.323, 18.256, 3.175}, QStringLiteral("IMPORTER"), {26.723, 1.325, 170.657, 3.704},
                     src.invoice)
      << postalBlock(QStringLiteral("consignee block"), 5.027, 5.292, QStringLiteral("CONSIGNEE:"),
                     {4.763, 6.35, 21.167, 3.175}, QStringLiteral("CONSIGNEE"), {26.723, 6.35, 170.392, 3.704},
                     src.invoice, QStringLiteral("importer block"))
      << postalBlock(QStringLiteral("shipper block"), 10.054, 5.292, QStringLiteral("SHIPPER:"),
                     {9.26, 11.113, 16.669, 3.175}, QStringLiteral("SHIPPER"), {26.723, 11.113, 170.392, 3.44},
                     src.invoice, QStringLiteral("consignee block"))
      << section(goodsSection(src.produtos), {0, 15.346, kFullWidth, 4.233})
             .named(QStringLiteral("goods section")).below(QStringLiteral("shipper block"))
      << section(marksSection(src.invoice), {0, 19.844, kFullWidth, 5.027})
             .named(QStringLiteral("marks and terms section")).below(QStringLiteral("goods section"))
      << section(containerSection(src.container), {0, 25.135, kFullWidth, 4.498})
             .named(QStringLiteral("container section")).below(QStringLiteral("marks and terms section"));
    return b;
}

// Invoice footer: commission, bank and HC blocks, then the notify, BL consignee and BL shipper
// blocks, the remarks block and the shipping-details section, chained in that order through
// below().
Band invoiceFooter(const DispatcherSources &src)
{
    DataSource *inv = src.invoice;
    // The PERCERT_COMAG box width is 29.633 - (31.75 - 30.163) = 28.046, which keeps its right
    // edge at 59.796, where a box at 30.163 of width 29.633 would end. Every item of the HC block
    // anchors to the bottom, and the last block is named with layout::kShippingDetailsBlock.
    Band b(55.033, true);
    // The commission values stay beside their captions on the block's first line; the
    // agent's account and bank data grow downwards under them, one below the other.
    b << block({0, 0.265, kFullWidth, 12.7},
               {caption(QStringLiteral("PERCENT COMISSION:"), {0.265, 0.529, 29.104, 4.233}),
                field(QStringLiteral("PERCERT_COMAG"), {kCommissionValueLeft, 0.529, 29.633 - (kCommissionValueLeft - 30.163), 3.969})
                    .font(bold8()).format(kMoney).wrapByWord().from(inv),
                caption(QStringLiteral("COMISSION:"), {76.381, 0.794, 17.018, 3.26}),
                field(QStringLiteral("COMAG"), {94.192, 0.794, 29.633, 3.704})
                    .font(bold8()).format(kMoney).wrapByWord().from(inv),
                memo(QStringLiteral("DADOS_COMISSAO_1"), {29.898, 4.763, 166.952, 3.44})
                    .font(plain8()).from(inv).named(QStringLiteral("agent account")),
                caption(QStringLiteral("AGENT COMISSION:"), {1.768, 5.027, 27.601, 3.26}),
                memo(QStringLiteral("DADOS_COMISSAO_2"), {29.898, 8.467, 166.952, 3.44})
                    .font(plain8()).from(inv).below(QStringLiteral("agent account"))})
             .named(QStringLiteral("commission block"))
      << block({0, 12.7, kFullWidth, 5.556},
               {caption(QStringLiteral("OVERSEAS BANK:"), {4.233, 13.493, 25.135, 4.233}),
                memo(QStringLiteral("BANCO_EXTERIOR"), {30.163, 13.493, 166.159, 3.969})
                    .font(bold8()).wrapByChar().from(inv)})
             .named(QStringLiteral("bank block")).below(QStringLiteral("commission block"))
      << block({0, 17.992, kFullWidth, 11.377},
               {field(QStringLiteral("MARCA_HC"), {30.427, 18.785, 29.369, 4.233}).font(bold8()).anchorBottom().from(inv),
                caption(QStringLiteral("HC BRAND:"), {6.615, 18.786, 22.754, 4.233}).anchorBottom(),
                box({0, 23.548, kFullWidth, 5.027}).fill(kSilver).noOutline().anchorBottom(),
                label(QStringLiteral("BL"), {101.336, 24.077, 5.027, 4.233}).font(bold8().italic()).center().anchorBottom(),
                hline({0, 28.576, kFullWidth, 0.794}).anchorBottom()})
             .named(QStringLiteral("hc block")).below(QStringLiteral("bank block"))
      << postalBlock(QStringLiteral("notify block"), 28.84, 4.763, QStringLiteral("NOTIFY:"),
                     {14.817, 29.369, 11.113, 3.175}, QStringLiteral("NOTIFY"), {26.723, 29.369, 170.392, 3.704}, inv,
                     QStringLiteral("hc block"))
      << postalBlock(QStringLiteral("bl consignee block"), 33.338, 4.763, QStringLiteral("CONSIGNEE:"),
                     {4.763, 33.867, 21.167, 3.175}, QStringLiteral("CONSIGNEE_BL"), {26.723, 33.867, 170.392, 3.704},
                     inv, QStringLiteral("notify block"))
      << postalBlock(QStringLiteral("bl shipper block"), 37.835, 4.763, QStringLiteral("SHIPPER:"),
                     {5.61, 38.364, 20.32, 3.704}, QStringLiteral("SHIPPER_BL"), {26.723, 38.364, 170.392, 3.704}, inv,
                     QStringLiteral("bl consignee block"))
      << postalBlock(QStringLiteral("remarks block"), 42.333, 5.292, QStringLiteral("P.S.:"),
                     {13.23, 42.862, 12.7, 3.704}, QStringLiteral("OBSERVACAO_INVOICE"), {26.723, 42.862, 170.392, 3.704},
                     inv, QStringLiteral("bl shipper block"))
      << block({0, 47.625, kFullWidth, 7.408},
               {section(shippingDetailsSection(src.shippingDetails), {0, 48.418, kFullWidth, 5.027})
                    .named(QStringLiteral("shipping-details section"))})
             .named(QString::fromLatin1(layout::kShippingDetailsBlock)).below(QStringLiteral("remarks block"));
    return b;
}

// Page footer: the request number and status of the container source, between an hline at the top
// and a line on the band's bottom side; REQUEST#: ends at 2.91 + 15.611 = 18.521, before its value
// at 21.94.
Band pageFooter(DataSource *container)
{
    Band b(5.556);
    b << hline({0, 0, kFullWidth, 0})
      << line({0, 0, kFullWidth, 5.556}, LineSide::Bottom)
      << field(QStringLiteral("SEQUENCIAL_PEDIDO"), {21.94, 1.057, 27.252, 3.44}).font(bold8()).from(container)
      << field(QStringLiteral("DESC_SITUACAO"), {85.969, 1.057, 64.558, 3.44}).font(bold8()).from(container)
      << caption(QStringLiteral("REQUEST#: "), {2.91, 1.058, 15.611, 3.705})
      << caption(QStringLiteral("STATUS: "), {70.644, 1.058, 12.435, 3.705});
    return b;
}

} // namespace

// Fills the report with the A4 page setup, the job name, the page bands and a body that holds only
// the invoice group.
void buildDispatcherReport(Report &report, const DispatcherSources &sources)
{
    report.page = PageSetup::a4(6.35);
    report.jobName = QStringLiteral("Report");
    report.pageHeader = pageHeader(sources.invoice);
    report.pageFooter = pageFooter(sources.container);

    Section &body = report.body;
    body.name = QStringLiteral("report");
    body.source = nullptr; // generated once per run
    Group invoice = Group::once(QString::fromLatin1(layout::kInvoiceGroup));
    invoice.outlineTitle = QStringLiteral("Invoice");
    invoice.header = invoiceHeader(sources);
    invoice.footer = invoiceFooter(sources);
    // Clearing the groups first means a report built twice still holds one invoice group.
    body.groups = {};
    body.groups.push_back(std::move(invoice));
    // The body's detail band is empty; the body's content comes from the invoice group's header
    // and footer.
    body.detail = Band(0);
}

} // namespace reports
