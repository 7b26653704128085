/*
 * Turns cheque data into positioned text for the faces and backs and into plain lines for the
 * copies. ColocaFaces writes the amount in words through PalavrasDoValor and LinhasValorExtenso,
 * which fill the unused room with asterisks. ColocaVersos places the title lists built by
 * ListaTitulosVerso. Both set cheques side by side according to the bank's layout and expect an
 * open job whose page AjustaPagina has sized. Copies go another way: LinhasCopia builds the lines,
 * and EnviaCopias sends them as one raw text.
 */
#include "src/payments/cheques/RegrasChequeCliente.h"

#include "platform/core/Extenso.h"
#include "platform/dotmatrix/RawTextWriter.h"
#include "src/foundation/core/Formatacao.h"
#include "src/payments/ImpressaoCheque.h"

namespace korva::pagamento::cheques {

using platform::Decimal;
using platform::dotmatrix::TRDprint;

// Changes a to z and leaves accented letters as they are: "três" becomes "TRêS".
QString MaiusculaAZ(const QString& texto)
{
    QString saida = texto;
    for (QChar& c : saida)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return saida;
}

// Months count from 1. Others give an empty text, which ColocaFaces relies on when a date is
// invalid and its month reads as 0.
QString NomeMes(int mes)
{
    static const char* const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    if (mes < 1 || mes > 12)
        return {};
    return QString::fromUtf8(nomes[mes - 1]);
}

QString PalavrasDoValor(const Decimal& valor)
{
    platform::TExtenso extenso;
    extenso.SetMoeda(QStringLiteral("real"), QStringLiteral("reais"));
    extenso.SetCentavos(QStringLiteral("centavo"), QStringLiteral("centavos"));
    return MaiusculaAZ(extenso.GetExtenso(valor.ToDouble()));
}

namespace {

// p is the position after the last one handled and fechou tells whether the parenthesis was
// closed. LinhasValorExtenso needs both to build the second line.
struct Preenchimento {
    int p = 0;
    bool fechou = false;
};

// Copies the words from position `primeira` to `ultima` (from 1); at the
// second blank position after the words, fills with "*" up to `limite` and
// closes the parenthesis.
Preenchimento Preenche(QString& linha, const QString& palavras, int primeira, int ultima, int limite)
{
    Preenchimento r;
    r.p = primeira;
    int vazios = 0;
    // vazios counts positions past the end of the words. The first is skipped, the second closes
    // the text, and the value 2 then ends the loop. Words that reach ultima leave the text open
    // for the next line.
    while (r.p <= ultima && vazios <= 1) {
        const bool temCaractere = r.p >= 1 && r.p <= palavras.size();
        if (temCaractere) {
            linha += palavras.at(r.p - 1);
            vazios = 0;
        } else if (vazios == 0) {
            vazios = 1;
        } else {
            // With 40 characters and a limit of 55, position 41 is skipped and position 42 adds 55
            // - 42 = 13 asterisks. p becomes 56, then 57 after the step below.
            if (r.p + 1 <= limite) {
                linha += QString(limite - r.p, QLatin1Char('*'));
                r.p = limite + 1;
            }
            linha += QLatin1Char(')');
            vazios = 2;
            r.fechou = true;
        }
        ++r.p;
    }
    return r;
}

QString Asteriscos(int quantidade) { return quantidade > 0 ? QString(quantidade, QLatin1Char('*')) : QString(); }

}  // namespace

// Splits the words over two lines. If they end on the first, its parenthesis is closed and the
// second line is a separate pair filled with asterisks. Otherwise the second line goes on with the
// words inside the parenthesis already open, so it gets no "(" of its own.
LinhasExtenso LinhasValorExtenso(const QString& palavras, bool comValorNumerico, const QString& valorFormatado)
{
    LinhasExtenso linhas;
    if (!comValorNumerico) {
        linhas.linha1 = QStringLiteral("(");
        const Preenchimento r = Preenche(linhas.linha1, palavras, 1, 55, 55);
        // After the 40-character case p is 57, so the second line holds 111 - 57 = 54 asterisks.
        if (r.fechou)
            linhas.linha2 = QLatin1Char('(') + Asteriscos(111 - r.p) + QLatin1Char(')');
        else
            Preenche(linhas.linha2, palavras, 56, 110, 110);
        return linhas;
    }
    const int n = static_cast<int>(valorFormatado.size());
    linhas.linha1 = QLatin1Char('(') + valorFormatado + QStringLiteral(")(");
    // The numeric value uses up room on the first line, so n shortens it. With "1.234,56" n is 8:
    // the words get positions 1 to 44 here and continue from 45, which is 53 - n.
    const Preenchimento r = Preenche(linhas.linha1, palavras, 1, 52 - n, 52 - n);
    if (r.fechou)
        linhas.linha2 = QLatin1Char('(') + Asteriscos(111 - n - r.p) + QLatin1Char(')');
    else
        Preenche(linhas.linha2, palavras, 53 - n, 110, 107 - n);
    return linhas;
}

// The backs pass false for comEspacamento, which leaves the line spacing as the printer has it.
void AjustaPagina(TRDprint& impressora, const LayoutChequeBanco& layout, bool comEspacamento)
{
    if (comEspacamento)
        impressora.SetTamanhoQteLPP(layout.oitavos ? platform::dotmatrix::QteLPP::Oito
                                                   : platform::dotmatrix::QteLPP::Seis);
    // The page is as wide as its cheques side by side: a width of 80 with 3 cheques gives 240
    // columns. The lower bounds keep a zero in the layout from giving a page without columns or
    // lines.
    impressora.SetTamanhoQteColunas(std::max(1, layout.largura * std::max(1, layout.quantidadeCheques)));
    impressora.SetTamanhoQteLinhas(std::clamp(layout.quantidadeLinhas, 1, 127));
}

void ColocaFaces(TRDprint& impressora, const LayoutChequeBanco& layout, const QString& cidade,
                 const std::vector<FaceCheque>& faces)
{
    // k is the cheque's place across the page. With 3 per page and a width of 80 the offsets are
    // 0, 80 and 160, and the fourth cheque starts a new page at 0.
    int k = 0;
    bool novaPagina = false;
    for (const FaceCheque& face : faces) {
        const int deslocamento = layout.largura * k;
        if (novaPagina)
            impressora.Novapagina();
        const QString valor = ValorFormatadoCheque(face.valor);
        impressora.Imp(layout.linhaValor, layout.colunaValor + deslocamento, QLatin1Char('(') + valor + QLatin1Char(')'));
        const LinhasExtenso linhas = LinhasValorExtenso(PalavrasDoValor(face.valor), face.comValorNumerico, valor);
        impressora.Imp(layout.linhaExtenso1, layout.colunaExtenso1 + deslocamento, linhas.linha1);
        if (!linhas.linha2.isEmpty())
            impressora.Imp(layout.linhaExtenso2, layout.colunaExtenso2 + deslocamento, linhas.linha2);
        // Fills the payee up to 55 characters with asterisks; a longer name gets none.
        impressora.Imp(layout.linhaNominal, layout.colunaNominal + deslocamento,
                       face.nominal + Asteriscos(55 - static_cast<int>(face.nominal.size())));
        // Day, month and year are cut from fixed places: 05/03/2024 prints "05", four spaces and
        // "Março" after the city, and "2024" at the year's own position.
        const QString data = face.data.toString(QStringLiteral("dd/MM/yyyy"));
        impressora.Imp(layout.linhaData, layout.colunaData + deslocamento,
                       cidade + QStringLiteral(", ") + data.mid(0, 2) + QStringLiteral("    ") +
                           NomeMes(data.mid(3, 2).toInt()));
        impressora.Imp(layout.linhaAno, layout.colunaAno + deslocamento, data.mid(6, 4));
        ++k;
        // The page break is put off until another face arrives, so a full last page is not
        // followed by an empty one.
        novaPagina = k == layout.quantidadeCheques;
        if (novaPagina)
            k = 0;
    }
}

QString ListaTitulosVerso(const std::vector<TituloVerso>& titulos)
{
    QStringList itens;
    for (const TituloVerso& t : titulos) {
        const QString banco = t.numeroTituloBanco.trimmed();
        // A bank number of just "." or "-" stands for none, and the title's own number is used:
        // kind "DM", bank number "-" and title "123" give "DM-123".
        const bool semNumeroBanco = banco == QLatin1String(".") || banco == QLatin1String("-");
        itens << t.especie.trimmed() + QLatin1Char('-') + (semNumeroBanco ? t.numeroTitulo.trimmed() : banco);
    }
    return itens.join(QStringLiteral(", "));
}

void ColocaVersos(TRDprint& impressora, const LayoutChequeBanco& layout, const std::vector<QString>& listas)
{
    int i = 0;
    bool novaPagina = false;
    for (const QString& lista : listas) {
        // A cheque without titles takes no place across the page, so the next list moves into it.
        if (lista.isEmpty())
            continue;
        if (novaPagina)
            impressora.Novapagina();
        const int coluna = i * layout.largura + 5;
        impressora.Imp(layout.linhaExtenso1, coluna, QStringLiteral("Este cheque destina-se ao pagamento de: "));
        impressora.Imp(layout.linhaExtenso1, i * layout.largura + 46, lista.left(20));
        // The heading line takes 20 characters and up to five more lines take 60 each, 320 in all.
        // A list of 100 characters is split 20, 60 and 20.
        for (int parte = 0; parte < 5 && lista.size() > 20 + parte * 60; ++parte)
            impressora.Imp(layout.linhaExtenso1 + 1 + parte, coluna, lista.mid(20 + parte * 60, 60));
        if (layout.quantidadeCheques == i + 1) {
            i = 0;
            novaPagina = true;
        } else {
            ++i;
            novaPagina = false;
        }
    }
}

namespace {

QString Espacos(int n) { return n > 0 ? QString(n, QLatin1Char(' ')) : QString(); }
QString ValorCopia(const Decimal& valor) { return FormatFloat(QStringLiteral("#,###,##0.00"), valor); }

}  // namespace

// Builds a copy as pages of at most 14 title rows. The first page opens with 12 heading lines that
// carry the number, amount and words; a continuation page has 13 and repeats just the bank,
// branch, date and payee.
QStringList LinhasCopia(const CopiaCheque& c)
{
    const QString numero = QString::number(c.numeroCopia);
    const QString linha2 = Espacos(12) + c.nomeBanco.left(40);
    const QString linha3 = Espacos(12) + c.agencia + Espacos(44) + c.data;
    const QString linha11 = Espacos(29) + c.nominal.left(45);
    const QString linha12 = Espacos(5) + QString(69, QLatin1Char('='));
    const QString palavras = PalavrasDoValor(c.valor);

    QStringList saida;
    int pagina = 1;
    saida << Espacos(46) + QStringLiteral("Copia: ") + numero + QLatin1Char('/') + QString::number(pagina) << linha2
          << linha3 << QString() << QString()
          << Espacos(8) + c.documento.rightJustified(10) + Espacos(30) + ValorCopia(c.valor) << QString()
          << Espacos(7) + palavras.mid(0, 65) << Espacos(7) + palavras.mid(65, 100) << QString() << linha11
          << linha12;

    const int total = static_cast<int>(c.linhas.size());
    int naPagina = 0;
    for (int i = 0; i < total; ++i) {
        // Breaking before row 15, not after row 14, keeps a copy of exactly 14 titles on one page.
        if (i > 0 && i % 14 == 0) {
            for (int v = 0; v < 4; ++v)
                saida << QString();
            saida << QStringLiteral("       CONTINUA NA PROXIMA COPIA");
            for (int v = 0; v < 3; ++v)
                saida << QString();
            ++pagina;
            saida << QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: ") + numero + QLatin1Char('/') +
                         QString::number(pagina)
                  << linha2 << linha3;
            for (int v = 0; v < 8; ++v)
                saida << QString();
            saida << linha11 << linha12;
            naPagina = 0;
        }
        const LinhaCopia& l = c.linhas[static_cast<size_t>(i)];
        // razaoSocial goes in as received, so the values line up when the names come with equal
        // widths.
        saida << Espacos(3) + l.especie.rightJustified(5) + QLatin1Char(' ') + l.numeroTitulo.rightJustified(8) +
                     QLatin1Char(' ') + l.razaoSocial + QLatin1Char(' ') + ValorCopia(l.valorLiquido).rightJustified(12);
        ++naPagina;
    }
    // Blank lines bring the last page to 34 lines: 12 + 22 for a single page, 13 + 21 for a
    // continuation. With 20 titles the second page holds 6 rows and gets 15 blanks.
    const int vazias = total <= 14 ? 22 - total : 21 - naPagina;
    for (int v = 0; v < vazias; ++v)
        saida << QString();
    return saida;
}

// One writer takes the lines of all copies in turn, so they follow each other with nothing between
// them but the blank lines from LinhasCopia.
QByteArray TextoCopias(const std::vector<CopiaCheque>& copias)
{
    platform::dotmatrix::RawTextWriter escritor;
    for (const CopiaCheque& copia : copias)
        for (const QString& linha : LinhasCopia(copia))
            escritor.WriteLine(linha);
    return escritor.Data();
}

void EnviaCopias(platform::dotmatrix::PrintSink& destino, const std::vector<CopiaCheque>& copias)
{
    // Without copies nothing is sent, which spares the sink an empty job.
    if (copias.empty())
        return;
    destino.Send({QStringLiteral("Cópias de cheques"), TextoCopias(copias)});
}

}  // namespace korva::pagamento::cheques
