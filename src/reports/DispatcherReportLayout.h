#pragma once

namespace reportengine {
class DataSource;
class Report;
} // namespace reportengine

namespace reports {

// The data sources the export dispatcher report reads; none owned.
struct DispatcherSources
{
    reportengine::DataSource *invoice = nullptr;         // one invoice row
    reportengine::DataSource *produtos = nullptr;        // goods rows
    reportengine::DataSource *container = nullptr;       // container rows
    reportengine::DataSource *shippingDetails = nullptr; // shipping-details rows
};

// Names of the items and bands the window's hooks reach.
namespace layout {
inline constexpr const char *kLogo = "logo";
inline constexpr const char *kShippingDetailsBlock = "shipping-details block";
inline constexpr const char *kInvoiceGroup = "invoice";
} // namespace layout

// Lays the customs dispatcher's document out on `report`: A4 portrait, 6.35 mm margins,
// job "Report". Positions in millimetres. Hooks are left to the caller.
void buildDispatcherReport(reportengine::Report &report, const DispatcherSources &sources);

} // namespace reports
