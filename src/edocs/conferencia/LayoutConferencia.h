/*
 * Draws the fixed parts of a report band and turns query values into its text. Campo builds a box
 * from Caixa, Texto and a bound text, and PreencheColunas walks a query to fill labels that were
 * laid out earlier. Both pass values through Formata, so a format looks the same in boxes and
 * columns.
 */
#pragma once

// Layout helpers the conference copies share: captioned boxes, texts and
// columns filled one line per row.
#include "platform/core/Decimal.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/ReportElements.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace korva::edoc::conferencia::layout {

namespace rep = platform::report;

constexpr double kAlturaLinha = 4.0;

// Auto-sizing is off so that the text keeps the given width, which alignment and neighbouring
// columns rely on.
inline rep::Label& Texto(rep::Band& b, const QString& texto, double x, double y, double w, double h, double pontos,
                  bool negrito = false, rep::Alignment alinhamento = rep::Alignment::Left)
{
    auto& l = b.Add<rep::Label>(texto, x, y, w, h);
    l.SetAutoSize(false);
    l.SetFontSize(pontos);
    l.SetBold(negrito);
    l.SetAlignment(alinhamento);
    return l;
}

inline void Caixa(rep::Band& b, double x, double y, double w, double h)
{
    b.Add<rep::ShapeElement>(rep::ShapeKind::Rectangle, x, y, w, h);
}

// Null or empty input gives empty text, while a stored zero still goes through the format, so a
// blank and a zero stay distinguishable.
inline QString Valor(const QVariant& v, const QString& formato)
{
    if (v.isNull() || v.toString().isEmpty())
        return {};
    return korva::FormatFloat(formato, platform::Decimal::Parse(v.toString()));
}

inline QString Data(const QVariant& v)
{
    if (v.isNull())
        return {};
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

enum class Formato { Texto, Dinheiro, Quantidade, Data };

inline QString Formata(const QVariant& v, Formato f)
{
    switch (f) {
    case Formato::Dinheiro:
        return Valor(v, QStringLiteral("#,0.00"));
    case Formato::Quantidade:
        return Valor(v, QStringLiteral("#,0.0000"));
    case Formato::Data:
        return Data(v);
    case Formato::Texto:
        break;
    }
    return v.isNull() ? QString() : v.toString();
}

// A captioned box with the current invoice's field under the caption.
inline void Campo(rep::Band& b, const QString& rotulo, const QString& campo, double x, double y, double w,
           Formato f = Formato::Texto)
{
    Caixa(b, x, y, w, 8);
    Texto(b, rotulo, x + 0.8, y + 0.3, w - 1.6, 3, 5.5);
    auto& d = b.Add<rep::DataText>(campo, x + 0.8, y + 3.5, w - 1.6, 4);
    d.SetAutoSize(false);
    d.SetFontSize(7.5);
    // Amounts and quantities go to the right, texts and dates to the left.
    d.SetAlignment(f == Formato::Texto || f == Formato::Data ? rep::Alignment::Left : rep::Alignment::Right);
    // f is captured by value because the formatter runs at print time, after this function has
    // returned.
    if (f != Formato::Texto)
        d.SetFormatter([f](const QVariant& v) { return Formata(v, f); });
}

// Closes the query before its text changes and leaves it closed; the caller binds parameters and
// opens it.
inline void Liga(platform::db::Query& q, const QString& sql)
{
    q.Close();
    q.SetDatabase(&Data_Base());
    q.SQL().SetText(sql);
}

// One report column: its caption, the query field it shows, its left edge and width, and its
// format.
struct Coluna {
    const char* titulo;
    const char* campo;
    double x, w;
    Formato formato;
};

// Fills each column's text with one line per row of the query.
inline void PreencheColunas(platform::db::Query& q, const Coluna* colunas, const std::vector<rep::Label*>& textos)
{
    // textos must follow the order of colunas and be no longer than it, since one index serves
    // both.
    std::vector<QStringList> linhas(textos.size());
    for (; !q.Eof(); q.Next())
        for (size_t c = 0; c < textos.size(); ++c) {
            QString t = Formata(q.FieldByName(QString::fromUtf8(colunas[c].campo))->Value(), colunas[c].formato);
            // A line break inside a value would take two lines in its column and push the later
            // rows out of step with the other columns. A null value still adds an empty line for
            // the same reason.
            linhas[c] << t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
    // Runs for an empty query too, which clears the text left by the previous invoice.
    for (size_t c = 0; c < textos.size(); ++c)
        textos[c]->SetCaption(linhas[c].join(QLatin1Char('\n')));
}

}  // namespace korva::edoc::conferencia::layout
