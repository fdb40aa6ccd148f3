#pragma once

#include <memory>

namespace reportengine {

class PageModel;
class Report;

// Lays a Report out into a PageModel, once, in millimetres and with device-independent
// text metrics. Walks the data sources and runs the hooks in a banded engine's order:
// the report's beforePrint once, then each band's beforePrint just before it prints
// (page header at the start of every page, page footer at its end).
//
// Whole report: run(). Progressive: start(), then step() until it returns false; each
// step lays out until at least one more page is complete, and model() holds the
// complete pages so far (a preview can show the first while the rest follow).
// An exception from a hook or a data source propagates out of run()/step() and ends
// the generation; the next start() or run() begins afresh. The report must outlive
// the generator; the model may outlive both.
class Generator
{
public:
    explicit Generator(Report &report);
    ~Generator();
    Generator(const Generator &) = delete;
    Generator &operator=(const Generator &) = delete;

    std::shared_ptr<PageModel> run();

    void start();
    bool step();
    bool isRunning() const;
    bool isFinished() const;
    // Abandons the generation in progress; the model keeps the pages completed so far.
    void cancel();

    std::shared_ptr<PageModel> model() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace reportengine
