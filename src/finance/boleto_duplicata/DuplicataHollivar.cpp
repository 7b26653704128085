/*
 * Prints duplicates as condensed plain text laid out by counted lines and spaces for a dot-matrix
 * form. The queries and the amount-in-words buffers belong to the window passed in, so a run
 * changes its state. The title query is opened first and the load's alternative only if that is
 * empty; each row is then written to a memory buffer, the whole buffer is sent as one job, and the
 * titles are registered last.
 */
#include "src/finance/boleto_duplicata/DuplicataHollivar.h"

#include "host/host_api.h"
#include "platform/db/Query.h"
#include "platform/dotmatrix/CupsSink.h"
#include "platform/dotmatrix/RawTextWriter.h"
#include "src/finance/boleto_duplicata/ConfiguracaoImpressao.h"
#include "src/finance/boleto_duplicata/TitulosImpressos.h"
#include "platform/core/Extenso.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

#include <vector>

namespace korva {

namespace {

using platform::db::DataSet;
using platform::dotmatrix::RawTextWriter;

const QString kInicioCondensado = QString(QChar(27)) + QChar(15);  // ESC SI
const QString kFimCondensado = QString(QChar(27)) + QChar(18);     // ESC DC2
const int kLarguraExtenso = 90;

// The base text must end inside a WHERE clause and use the alias nf, because the lines added here
// begin with "and". This holds for the load's alternative text too. The invoices come from the
// CLAUSULA_IN rows with CHAVE 0, which must be in place before the call.
void AbreDuplicatas(korva::host::DuplicatePrintForm& janela)
{
    platform::db::Query& duplicatas = janela.Q_Duplicata();
    duplicatas.Close();
    duplicatas.SQL().BeginUpdate();
    duplicatas.SQL().SetText(janela.SQLDuplicata());
    duplicatas.SQL().Add(
        QStringLiteral("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0) "));
    duplicatas.SQL().Add(QStringLiteral("order by nf.nota_saida"));
    duplicatas.SQL().EndUpdate();
    duplicatas.Open();
}

// Invoices without titles of their own: a load (romaneio) with invoices
// prints one duplicate per invoice from the alternative text, which the
// window keeps as its base text from then on.
void AbreDuplicatasDoRomaneio(korva::host::DuplicatePrintForm& janela)
{
    platform::db::Query& romaneio = janela.Q_Quantidade_Romaneio();
    romaneio.Close();
    romaneio.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        ->SetValue(janela.Q_Nota_Saida().FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    romaneio.Open();
    // With no invoices in the load the first, empty result stays open and the print loop runs zero
    // times. Otherwise the new base text must be set before reopening, since AbreDuplicatas reads
    // it from the window.
    if (romaneio.FieldByName("QUANTIDADE")->AsDecimal() > 0) {
        janela.SQLDuplicata() = janela.Q_Duplicata_Romaneio().SQL().Text();
        AbreDuplicatas(janela);
    }
}

QString Campo(const DataSet& dados, const char* nome)
{
    return dados.FieldByName(QLatin1String(nome))->AsString();
}

QString Data(const DataSet& dados, const char* nome)
{
    return DateToStr(dados.FieldByName(QLatin1String(nome))->AsDateTime().date());
}

void LinhasEmBranco(RawTextWriter& arquivo, int quantidade)
{
    for (int i = 0; i < quantidade; ++i)
        arquivo.WriteLine();
}

// Cuts the text by position, not at word ends: 200 characters give lines of 90, 90 and 20, and
// anything past 270 is not printed. All three lines are written even when empty, so the lines
// below keep their place on the form.
void EscreveExtenso(RawTextWriter& arquivo, korva::host::DuplicatePrintForm& janela, double valor)
{
    janela.Extenso().SetValue(valor);
    janela.TextoExtenso() = janela.Extenso().Text();
    janela.LinhaExtenso1() = janela.TextoExtenso().mid(0, kLarguraExtenso);
    janela.LinhaExtenso2() = janela.TextoExtenso().mid(kLarguraExtenso, kLarguraExtenso);
    janela.LinhaExtenso3() = janela.TextoExtenso().mid(2 * kLarguraExtenso, kLarguraExtenso);
    for (const QString* linha : {&janela.LinhaExtenso1(), &janela.LinhaExtenso2(), &janela.LinhaExtenso3()})
        arquivo.WriteLine(Espacos(47) + linha->toUpper());
}

// Each duplicate takes 35 lines, counting blanks and the three lines of the amount in words.
// Adding or removing one here shifts every later form of the job.
void EscreveDuplicata(RawTextWriter& arquivo, korva::host::DuplicatePrintForm& janela, const DataSet& d)
{
    const platform::Decimal valor = d.FieldByName("VALOR")->AsDecimal();
    LinhasEmBranco(arquivo, 4);
    arquivo.WriteLine(Espacos(90) + Data(d, "DATA_EMISSAO"));
    LinhasEmBranco(arquivo, 3);
    // The gaps are fixed runs of spaces, not columns, so a longer title number pushes the due date
    // to the right. Invoice 1234 prints as 001234.
    arquivo.WriteLine(Espacos(38) +
                      FormatFloat(QStringLiteral("000000"), d.FieldByName("NOTA_SAIDA")->AsFloat()) +
                      Espacos(17) + FormatFloat(QStringLiteral("###,###,##0.00"), valor) + Espacos(17) +
                      Campo(d, "NUMERO_TITULO") + Espacos(9) + Data(d, "DATA_VENCIMENTO"));
    LinhasEmBranco(arquivo, 6);
    arquivo.WriteLine(Espacos(47) + Campo(d, "RAZAO_SOCIAL"));
    arquivo.WriteLine(Espacos(47) + Campo(d, "ENDERECO"));
    arquivo.WriteLine(Espacos(47) + RemoveEspacos(Campo(d, "DESCRICAO")) + Espacos(54) + Campo(d, "UF"));
    arquivo.WriteLine(Espacos(47) + Campo(d, "DESCRICAO") + " - " + Campo(d, "UF") + Espacos(43) + Campo(d, "CEP"));
    arquivo.WriteLine(Espacos(47) + Campo(d, "ENDERECO"));
    arquivo.WriteLine(Espacos(47) + Campo(d, "CGC") + Espacos(43) + Campo(d, "INSCRICAO_ESTADUAL"));
    LinhasEmBranco(arquivo, 2);
    EscreveExtenso(arquivo, janela, valor.ToDouble());
    LinhasEmBranco(arquivo, 9);
}

}  // namespace

void ImprimeDuplicataHollivar(korva::host::DuplicatePrintForm& Janela)
{
    platform::dotmatrix::CupsSink impressora(ImpressoraDuplicata());
    ImprimeDuplicataHollivar(Janela, impressora);
}

void ImprimeDuplicataHollivar(korva::host::DuplicatePrintForm& Janela, platform::dotmatrix::PrintSink& Impressora)
{
    // Built in memory and sent from there: no file of customer data is left
    // in a shared folder, followed through a planted link or swapped before
    // it is printed.
    RawTextWriter arquivo;

    AbreDuplicatas(Janela);
    if (Janela.Q_Duplicata().IsEmpty())
        AbreDuplicatasDoRomaneio(Janela);

    std::vector<qint64> titulos;
    platform::db::Query& duplicatas = Janela.Q_Duplicata();
    arquivo.WriteLine(kInicioCondensado);
    for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next()) {
        EscreveDuplicata(arquivo, Janela, duplicatas);
        const platform::db::Field* titulo = duplicatas.FieldByName("SEQUENCIAL_TITULO_RECEBER");
        // Rows without a title are printed but have nothing to register.
        if (!titulo->IsNull())
            titulos.push_back(titulo->AsLargeInt());
    }
    arquivo.WriteLine(kFimCondensado);

    // Sent as a raw job to a queue named in the settings: no command line.
    Impressora.Send({QStringLiteral("Dup.txt"), arquivo.Data()});
    // Registered only after Send returns: if it throws, no title is marked as printed.
    RegistraDuplicatasImpressas(titulos);
}

}  // namespace korva
