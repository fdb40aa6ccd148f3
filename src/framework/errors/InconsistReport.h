#pragma once

#include <memory>

namespace reportengine {
class DataSource;
class Report;
}

namespace framework {

// The list report of accounting inconsistencies (A4, portrait): a page header with the
// title, company (item "pplbEmpresa") and period ("pplbPeriodo") and the column
// captions; one detail band per row whose description memo grows with the text; a page
// footer with the system's name, the issue date and the page number. rows is not owned.
std::unique_ptr<reportengine::Report> buildInconsistReport(reportengine::DataSource *rows);

} // namespace framework
