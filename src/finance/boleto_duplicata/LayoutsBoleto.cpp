/*
 * Places the texts of one title on each of five pre-printed boleto forms. Every layout pairs an
 * optional Prepara, which sets page size and pitch before the job opens, with an Imprime that
 * writes one page from the dataset's current row. The Imprime functions read fields through Titulo
 * and change neither the row nor the page, which is the caller's work. Rows and columns match the
 * paper, so they can be changed only against the form itself. Two layouts also fetch the invoice
 * note from the database while printing.
 */
#include "src/finance/boleto_duplicata/LayoutsBoleto.h"

#include "platform/db/DataSet.h"
#include "platform/dotmatrix/TRDprint.h"
#include "src/finance/boleto_duplicata/FormatacaoImpressao.h"
#include "src/finance/boleto_duplicata/NotaFiscalBoleto.h"
#include "src/foundation/core/Formatacao.h"

namespace korva {

namespace {

using platform::dotmatrix::Fonte;
using platform::dotmatrix::FonteTamanho;
using platform::dotmatrix::TRDprint;
using platform::dotmatrix::TTipoFonte;

// Style and pitch are flags joined into one font value: bold at 12 cpi, so the due date stands
// out.
const TTipoFonte kVencimento = Fonte::negrito | Fonte::comp12;

// The fields of one title row, as text or as numbers.
class Titulo {
public:
    // Holds a reference, so it always reads the row the dataset stands on and must not outlive the
    // dataset.
    explicit Titulo(const platform::db::DataSet& dados) : dados_(dados) {}

    QString operator()(const char* campo) const { return TextoCampo(*dados_.FieldByName(QLatin1String(campo))); }
    // For amounts that are calculated, compared or formatted here; the call operator gives text
    // that is ready to print.
    platform::Decimal Valor(const char* campo) const { return dados_.FieldByName(QLatin1String(campo))->AsDecimal(); }
    qint64 Chave() const { return dados_.FieldByName("sequencial_titulo_receber")->AsLargeInt(); }

private:
    const platform::db::DataSet& dados_;
};

// 12 cpi on 82 columns, as the bank forms are laid out.
void PreparaFormularioBancario(TRDprint& impressora, int linhas)
{
    // These settings stay on the host's printer object, so each layout that depends on them sets
    // them again before its job.
    impressora.SetFonteTamanhoPadrao(FonteTamanho::S12cpp);
    impressora.SetTamanhoQteColunas(82);
    impressora.SetTamanhoQteLinhas(linhas);
}

// Prepara receives only the printer, so the form length is fixed in a small function per size.
void PreparaBancoDe24Linhas(TRDprint& impressora) { PreparaFormularioBancario(impressora, 24); }

// 32 rows at eight lines per inch make a form four inches long. The row numbers in
// ImprimeCredinosp count on this spacing.
void PreparaCredinosp(TRDprint& impressora)
{
    PreparaFormularioBancario(impressora, 32);
    impressora.SetTamanhoQteLPP(platform::dotmatrix::QteLPP::Oito);
}

// The invoice note of the cooperative forms, on two rows in 20 cpi.
void ImprimeNotaFiscal(TRDprint& impressora, const Titulo& titulo, int linha)
{
    // Runs a query for each boleto. With an empty note both rows get empty texts, so the rest of
    // the page keeps its place. The caller must leave linha and linha + 1 free.
    const QString nota = NotaFiscalBoleto(titulo.Chave());
    impressora.ImpF(linha, 1, PrimeiraLinhaNota(nota), Fonte::comp20);
    impressora.ImpF(linha + 1, 1, SegundaLinhaNota(nota), Fonte::comp20);
}

// Leaves the bank number unnamed because this form does not print it; the caller still counts and
// records it.
void ImprimeMeskol(TRDprint& p, const platform::db::DataSet& dados, qint64 /*numero*/)
{
    const Titulo t(dados);
    p.Imp(2, 2, t("CIDADE"));
    p.Imp(2, 62, t("DATA_VENCIMENTO"));
    p.Imp(6, 2, t("DATA_EMISSAO"));
    p.Imp(6, 14, t("NUMERO_TITULO"));
    p.Imp(6, 30, QStringLiteral("DUPL."));
    p.Imp(6, 39, QStringLiteral("N"));
    p.ImpD(7, 71, ComoNumero(t.Valor("VALOR")));
    // The late charge per day, from the rate MORA.
    p.Imp(9, 36, ComoMoeda(t.Valor("MORA") * t.Valor("VALOR")));
    p.Imp(11, 2, QStringLiteral("PROTESTAR APOS 03 DIAS DO VENCIMENTO"));
    p.Imp(12, 2, QStringLiteral("NAO EFETUAR DEPOSITOS"));
    p.Imp(16, 9, t("NOME_CGC_CLIENTE"));
    p.Imp(17, 9, t("ENDERECO") + " - " + t("BAIRRO"));
    p.Imp(18, 9, t("CEP") + " - " + t("CIDADE"));
}

// MORA_DIARIA is printed as a ready daily amount, whereas ImprimeMeskol multiplies its rate MORA
// by the title's value.
void ImprimeBancoDoBrasil(TRDprint& p, const platform::db::DataSet& dados, qint64 numero)
{
    const Titulo t(dados);
    p.ImpF(2, 67, t("DATA_VENCIMENTO"), kVencimento);
    p.Imp(5, 2, t("DATA_EMISSAO"));
    p.Imp(5, 14, t("NUMERO_TITULO"));
    p.Imp(5, 38, QStringLiteral("DM"));
    p.Imp(5, 47, QStringLiteral("N"));
    p.Imp(5, 51, t("DATA_EMISSAO"));
    p.ImpD(6, 80, ComoNumero(t.Valor("VALOR")));
    // The bank number gets thousands separators, so 12345 prints as "12.345".
    p.Imp(8, 2, ComoInteiro(numero));
    p.Imp(9, 2, "Permanencia por dia: " + ComoMoeda(t.Valor("MORA_DIARIA")));
    p.Imp(10, 2, QStringLiteral("Apos o vencimento pagar somente no Banco do Brasil."));
    p.Imp(11, 2, "CNPJ cedente : " + t("CNPJ"));
    p.Imp(12, 2, QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"));
    p.Imp(15, 6, t("NOME_CGC_CLIENTE"));
    p.Imp(16, 6, t("ENDERECO") + " - " + t("BAIRRO"));
    p.Imp(17, 6, t("CEP") + " - " + t("CIDADE"));
    p.ImpD(17, 80, t("CODIGO_CLIENTE_REPRESENTANTE"));
}

// Row 13 is used only when the title is strictly below VALOR_MINIMO_BOLETO: with a minimum of
// 50.00, a title of 49.99 shows the surcharge and one of 50.00 does not. The other rows are
// printed either way, so the text below keeps its position.
void ImprimeBradesco(TRDprint& p, const platform::db::DataSet& dados, qint64 numero)
{
    const Titulo t(dados);
    p.ImpF(1, 68, t("DATA_VENCIMENTO"), kVencimento);
    p.Imp(2, 1, t("CIDADE"));
    p.Imp(5, 1, t("DATA_EMISSAO"));
    p.Imp(5, 13, t("NUMERO_TITULO"));
    p.Imp(5, 43, t("DATA_EMISSAO"));
    p.ImpD(6, 77, ComoNumero(t.Valor("VALOR")));
    // Discount and daily charge are printed even when they are zero, as "R$ 0,00".
    p.Imp(8, 1, ComoMoeda(t.Valor("VALOR_DESCONTO")));
    p.Imp(8, 23, t("DATA_DESCONTO"));
    p.Imp(8, 35, ComoMoeda(t.Valor("MORA_DIARIA")));
    p.Imp(10, 1, ComoInteiro(numero));
    p.Imp(11, 1, "CNPJ cedente: " + t("CNPJ"));
    p.Imp(12, 1, QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"));
    // Titles below the bank's minimum carry the surcharge.
    if (t.Valor("VALOR_MINIMO_BOLETO") > t.Valor("VALOR"))
        p.Imp(13, 1, "Taxa Adicional: " + FormatFloat(QStringLiteral("###,##0.00"), t.Valor("TAXA_ADICIONAL")));
    p.Imp(14, 1, t("observacao_especie"));
    p.Imp(15, 5, t("RAZAO_SOCIAL") + " - " + t("CNPJ_CLIENTE"));
    p.Imp(16, 5, t("ENDERECO") + " - " + t("BAIRRO"));
    p.Imp(17, 5, t("CEP") + " - " + t("CIDADE") + " - " + t("UF"));
    p.ImpD(17, 77, t("CODIGO_CLIENTE") + "/" + t("CODIGO_REPRESENTANTE"));
}

// The only layout made for 32 rows, which is why its client block sits as low as rows 21 to 23.
void ImprimeCredinosp(TRDprint& p, const platform::db::DataSet& dados, qint64 /*numero*/)
{
    const Titulo t(dados);
    p.ImpF(3, 62, t("DATA_VENCIMENTO"), kVencimento);
    p.Imp(7, 1, t("DATA_EMISSAO"));
    p.Imp(7, 13, t("NUMERO_TITULO"));
    p.ImpF(7, 44, t("DATA_EMISSAO"), Fonte::comp17);
    p.ImpD(9, 69, ComoNumero(t.Valor("VALOR")));
    p.ImpF(12, 1, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"), Fonte::comp12);
    p.ImpF(13, 1, QStringLiteral("DE 5% AO MES"), Fonte::comp12);
    // Takes rows 15 and 16.
    ImprimeNotaFiscal(p, t, 15);
    p.ImpF(21, 3, t("RAZAO_SOCIAL") + " - " + t("CNPJ_CLIENTE"), Fonte::comp20);
    p.ImpF(22, 3, t("ENDERECO") + " - " + t("BAIRRO"), Fonte::comp20);
    p.ImpF(23, 3, t("CEP") + " - " + t("CIDADE") + " - " + t("UF"), Fonte::comp20);
}

// Same wording and note as ImprimeCredinosp, arranged for the 24-row form.
void ImprimeReal(TRDprint& p, const platform::db::DataSet& dados, qint64 /*numero*/)
{
    const Titulo t(dados);
    p.Imp(2, 1, t("CIDADE"));
    p.ImpF(2, 68, t("DATA_VENCIMENTO"), kVencimento);
    p.Imp(6, 1, t("DATA_EMISSAO"));
    p.Imp(6, 13, t("NUMERO_TITULO"));
    p.Imp(6, 47, t("DATA_EMISSAO"));
    p.ImpD(7, 77, ComoNumero(t.Valor("VALOR")));
    p.Imp(9, 1, QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"));
    p.Imp(10, 1, QStringLiteral("AO MES"));
    // Takes rows 12 and 13, so the client block can start no higher than row 14.
    ImprimeNotaFiscal(p, t, 12);
    p.ImpF(15, 5, t("RAZAO_SOCIAL") + " - " + t("CNPJ_CLIENTE"), Fonte::comp20);
    p.ImpF(16, 5, t("ENDERECO") + " - " + t("BAIRRO"), Fonte::comp20);
    p.ImpF(17, 5, t("CEP") + " - " + t("CIDADE") + " - " + t("UF"), Fonte::comp20);
}

}  // namespace

// The extern declarations in the header give these constants external linkage; without that
// include, a const at namespace scope would be private to this file. This layout has no Prepara
// and prints with the settings the host's printer already has.
const LayoutBoleto kLayoutMeskol{nullptr, ImprimeMeskol};
const LayoutBoleto kLayoutBancoDoBrasil{PreparaBancoDe24Linhas, ImprimeBancoDoBrasil};
const LayoutBoleto kLayoutBradesco{PreparaBancoDe24Linhas, ImprimeBradesco};
// Needs its own Prepara for the longer form; the other three bank layouts share the 24-row one.
const LayoutBoleto kLayoutCredinosp{PreparaCredinosp, ImprimeCredinosp};
const LayoutBoleto kLayoutReal{PreparaBancoDe24Linhas, ImprimeReal};

}  // namespace korva
