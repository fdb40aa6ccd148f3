/*
 * Table-driven tests of db::NamedParams::parse, which turns :name placeholders in SQL into
 * numbered $n markers and lists the names in order of first use. Each Case gives the input, the
 * expected rewritten text and the expected names, and the parameterised test checks all rows.
 */
#include "db/NamedParams.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *sql;
    const char *text;
    QStringList names;
};

class NamedParamsCases : public ::testing::TestWithParam<Case>
{};

// The text and the names are compared in full, which pins down both the numbering and the order;
// the :empresa_1 row shows that a longer name is not cut short at a shorter name's end.
TEST_P(NamedParamsCases, RewritesOnlyRealParameters)
{
    const Case &c = GetParam();
    const db::NamedParams p = db::NamedParams::parse(QString::fromUtf8(c.sql));
    EXPECT_EQ(p.text, QString::fromUtf8(c.text));
    EXPECT_EQ(p.names, c.names);
}

// A name repeated in any case keeps its first number and spelling (:x and :X give $1, name x).
// Colons are left alone inside strings, quoted identifiers, line comments, nested block comments,
// dollar-quoted bodies, :: casts and unterminated strings. Backslash escapes apply only in E''
// strings. Inside brackets, a colon after a value is a slice, while after [ a name is a parameter
// (a[:lo:hi] gives $1:hi) but a number is not (a[:3]). Outside brackets, :1 is a parameter named
// 1.
INSTANTIATE_TEST_SUITE_P(
    Statements, NamedParamsCases,
    ::testing::Values(
        Case{"select * from t where a = :a and b = :b", "select * from t where a = $1 and b = $2", {"a", "b"}},
        Case{"where a = :x or b = :X", "where a = $1 or b = $1", {"x"}},
        Case{"where a = ':no' and b = :yes", "where a = ':no' and b = $1", {"yes"}},
        Case{"where a = 'it''s :no' and b = :yes", "where a = 'it''s :no' and b = $1", {"yes"}},
        Case{"select \"col:x\" from t where c = :p", "select \"col:x\" from t where c = $1", {"p"}},
        Case{"select 1 -- :no\n, :p", "select 1 -- :no\n, $1", {"p"}},
        Case{"select /* :no */ :p", "select /* :no */ $1", {"p"}},
        Case{"select /*PRG# 8561*/ x::numeric, :p::text", "select /*PRG# 8561*/ x::numeric, $1::text", {"p"}},
        Case{"select $$ :no $$, :p", "select $$ :no $$, $1", {"p"}},
        Case{"select $tag$ ' :no $tag$, :p", "select $tag$ ' :no $tag$, $1", {"p"}},
        Case{"select * from t where k = :1", "select * from t where k = $1", {"1"}},
        Case{"select to_char(d, 'HH24:MI:SS') from t", "select to_char(d, 'HH24:MI:SS') from t", {}},
        Case{"select :a||:b", "select $1||$2", {"a", "b"}},
        Case{"select 'unterminated :no", "select 'unterminated :no", {}},
        Case{"select :empresa_1, :empresa", "select $1, $2", {"empresa_1", "empresa"}},
        Case{"select a: from t", "select a: from t", {}},
        // Backslash escapes in E'' strings; a quote doubled there too.
        Case{R"(select E'it\'s :x 2' as nr)", R"(select E'it\'s :x 2' as nr)", {}},
        Case{R"(select E'it\'s' as a, '10:30' as nr)", R"(select E'it\'s' as a, '10:30' as nr)", {}},
        Case{R"(select e'\\', :p)", R"(select e'\\', $1)", {"p"}},
        Case{R"(select E'a''b :no', :p)", R"(select E'a''b :no', $1)", {"p"}},
        // Outside E'' a backslash is an ordinary character, also in U&'' strings.
        Case{R"(select 'C:\', :p)", R"(select 'C:\', $1)", {"p"}},
        Case{R"(select U&'d\0061t :no', :p)", R"(select U&'d\0061t :no', $1)", {"p"}},
        Case{R"(select name'a\', :p)", R"(select name'a\', $1)", {"p"}},
        Case{"select 1 as \"E'\", :p", "select 1 as \"E'\", $1", {"p"}},
        // Array slices, with numbers and with names.
        Case{"select ((array['a','b','c'])[1:2])::text as nr", "select ((array['a','b','c'])[1:2])::text as nr", {}},
        Case{"select a[lo:hi], a[f(x) : 2], a[:3] from t", "select a[lo:hi], a[f(x) : 2], a[:3] from t", {}},
        Case{"select a[:lo:hi], a[2][:i] from t", "select a[$1:hi], a[2][$2] from t", {"lo", "i"}},
        // Dollar tags with digits, nested comments.
        Case{"select $a1$ :no $a1$, :p", "select $a1$ :no $a1$, $1", {"p"}},
        Case{"select /* a /* b :no */ :no */ :p", "select /* a /* b :no */ :no */ $1", {"p"}}));

} // namespace
