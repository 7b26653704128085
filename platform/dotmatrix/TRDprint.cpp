/*
 * Collects text on a grid of pages and sends the whole job out at once as printer bytes. The Imp
 * calls all end in Place, which checks the position and blanks control characters before the text
 * reaches the document; Fechar then renders the document and hands the bytes to a sink made for
 * the current destination. Two flags steer this: aberto_ gates placing, new pages and Fechar, and
 * cancelado_ makes Fechar send nothing.
 */
#include "platform/dotmatrix/TRDprint.h"

#include "platform/core/Exceptions.h"
#include "platform/dotmatrix/CupsSink.h"
#include "platform/dotmatrix/EscPRenderer.h"
#include "platform/dotmatrix/FileSink.h"
#include "platform/dotmatrix/QtPrintDialogs.h"

#include <algorithm>

namespace platform::dotmatrix {

namespace {

std::unique_ptr<PrintSink> DefaultSink(const Destino& destino)
{
    if (destino.tipo == Destino::Tipo::Arquivo)
        return std::make_unique<FileSink>(destino.nome);
    return std::make_unique<CupsSink>(destino.nome);
}

// Control characters in placed text would reach the printer as commands (a
// form feed from a database field would throw the form out): they print as blanks.
QString Printable(const QString& texto)
{
    // One blank stands in for each control character, so the length stays the same and the columns
    // after it do not shift.
    QString clean = texto;
    for (QChar& ch : clean)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            ch = u' ';
    return clean;
}

}  // namespace

TRDprint::TRDprint(std::shared_ptr<PrintDialogs> dialogs, SinkFactory sinks)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_shared<QtPrintDialogs>()),
      sinks_(sinks ? std::move(sinks) : SinkFactory(DefaultSink))
{
}

void TRDprint::SetTamanhoQteColunas(int colunas)
{
    if (colunas < 1)
        throw Exception(QStringLiteral("Quantidade de colunas inválida: %1").arg(colunas));
    colunas_ = colunas;
}

void TRDprint::SetTamanhoQteLinhas(int linhas)
{
    if (linhas < 1 || linhas > 127)
        throw Exception(QStringLiteral("Quantidade de linhas inválida: %1 (de 1 a 127)").arg(linhas));
    linhas_ = linhas;
}

void TRDprint::SetNumerodeCopias(int copias)
{
    if (copias < 1)
        throw Exception(QStringLiteral("Número de cópias inválido: %1").arg(copias));
    copias_ = copias;
}

void TRDprint::Abrir()
{
    documento_.Clear();
    aberto_ = true;
    cancelado_ = false;
}

void TRDprint::Imp(int linha, int coluna, const QString& texto) { Place(linha, coluna, texto, {}); }

void TRDprint::ImpF(int linha, int coluna, const QString& texto, TTipoFonte fonte)
{
    Place(linha, coluna, texto, fonte);
}

void TRDprint::ImpD(int linha, int coluna, const QString& texto, TTipoFonte fonte)
{
    // For column 10 and a text of 4 characters the start is 10 + 1 - 4 = 7, filling columns 7 to
    // 10. A text of 12 gives -1, which is raised to 1 below.
    const int start = coluna + 1 - static_cast<int>(texto.size());
    Place(linha, std::max(start, 1), texto, fonte);
}

void TRDprint::Place(int linha, int coluna, const QString& texto, TTipoFonte fonte)
{
    if (!aberto_)
        throw Exception(QStringLiteral("A impressão não foi iniciada (Abrir)."));
    // A row off the form would land on the next form; columns past the width
    // only reach further along the carriage, so they are kept.
    if (linha < 1 || linha > linhas_ || coluna < 1)
        throw Exception(QStringLiteral("Posição fora da página: linha %1, coluna %2 (página de %3 linhas).")
                            .arg(linha)
                            .arg(coluna)
                            .arg(linhas_));
    documento_.CurrentPage().Place(linha, coluna, Printable(texto), fonte);
}

void TRDprint::Novapagina()
{
    if (!aberto_)
        throw Exception(QStringLiteral("A impressão não foi iniciada (Abrir)."));
    documento_.NewPage();
}

bool TRDprint::Setup()
{
    // The dialog gets a copy, so refusing it leaves the destination and the copies as they were.
    PrintOptions options{destino_, copias_};
    const bool confirmed = dialogs_->Setup(tituloSetup_, options);
    if (confirmed) {
        destino_ = options.destino;
        // A count below 1 from the dialog is raised to 1, where SetNumerodeCopias would throw.
        copias_ = std::max(options.copias, 1);
    }
    // With no job open a refusal is only returned to the caller. Within a job the last answer
    // counts: confirming a second Setup lifts an earlier cancel.
    if (aberto_)
        cancelado_ = !confirmed;
    return confirmed;
}

bool TRDprint::Fechar()
{
    if (!aberto_)
        return false;
    // Closed before any exit below, so a cancelled job, a refused preview or a sink that throws
    // still leaves the job closed. The document itself stays readable until the next Abrir or
    // Descarta.
    aberto_ = false;
    if (cancelado_ || !documento_.HasText())
        return false;
    if (preview_.Preview) {
        QStringList pages;
        for (const Page& page : documento_.Pages())
            pages.append(page.Lines().join(u'\n'));
        if (!dialogs_->Preview(pages))
            return false;
    }
    sinks_(destino_)->Send(PrintJob{QStringLiteral("Tarquel"), Render(), copias_});
    return true;
}

void TRDprint::Descarta()
{
    aberto_ = false;
    cancelado_ = false;
    documento_.Clear();
}

QByteArray TRDprint::Render() const
{
    EscPRenderer renderer(PageLayout{fonte_, linhas_, lpp_, TextEncoder(codePage_, acentuacao_)});
    return renderer.Render(documento_.Pages());
}

}  // namespace platform::dotmatrix
