/*
 * Prints each selected title at fixed rows and columns of a form, running one printer job per
 * title from Abrir to Fechar. ImprimeDuplicataLurdane settles the special conditions line first,
 * then walks the titles, reopens three detail queries by title key and hands the current rows to
 * ImprimeDocumento and ImprimeObservacoes. The window owns the printer, the title and observation
 * queries, the conditions text and the lines of the amount in words, so the helpers pass results
 * through it. The detail queries must be open for the current title before the page is written,
 * and a title is recorded only after its job is closed.
 */
#include "src/finance/boleto_duplicata/DuplicataLurdane.h"

#include "host/host_api.h"
#include "platform/db/Query.h"
#include "platform/dotmatrix/TRDprint.h"
#include "platform/ui/DialogService.h"
#include "src/finance/boleto_duplicata/FormatacaoImpressao.h"
#include "src/finance/boleto_duplicata/TitulosImpressos.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "platform/core/Extenso.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Numeros.h"
#include "src/foundation/core/Texto.h"

namespace korva {

namespace {

using platform::db::DataSet;
using platform::db::Query;
using platform::dotmatrix::Fonte;
using platform::dotmatrix::TRDprint;

// Everything about a title and its client that fits on one row. The list with chave 2 must be
// filled beforehand, and settled titles (data_baixa set) drop out. The client is an inner join,
// while postal code, city, representative, bank and collection type are left joins, so a title
// lacking one of those still prints. The due date is the original one when
// impressao_vencimento_fat is 'O', else the current one. Each optional part of praca_pagamento
// brings its own separator, so a missing part leaves no stray dash: "RUA A 10 - CEP.80000000 -
// CURITIBA-PR", or just "RUA A 10".
const QStringList kSqlDuplicatas = {
    QStringLiteral("SELECT tit.sequencial_titulo_receber, tit.numero_titulo, tit.data_emissao,"),
    QStringLiteral("       CASE WHEN (SELECT cfg.impressao_vencimento_fat FROM korva.config_korva cfg) = 'O'"),
    QStringLiteral("            THEN tit.data_vencimento_original ELSE tit.data_vencimento END data_vencimento,"),
    QStringLiteral("       tit.valor, tit.desconto, tit.data_desconto, tit.abatimento,"),
    QStringLiteral("       esp.descricao descricao_especie_cobranca,"),
    QStringLiteral("       cli.razao_social,"),
    QStringLiteral("       coalesce(cli.endereco, '') || ' ' || coalesce(cli.numero, '') endereco,"),
    QStringLiteral("       cli.cep, cli.cgc, cli.tipo_pessoa, cli.inscricao_estadual,"),
    QStringLiteral("       coalesce(cli.endereco_cobranca, '') || ' ' || coalesce(cli.numero_cobranca, '')"),
    QStringLiteral("       || CASE WHEN nullif(trim(cli.cep_cobranca), '') IS NOT NULL"),
    QStringLiteral("               THEN ' - CEP.' || cli.cep_cobranca ELSE '' END"),
    QStringLiteral("       || CASE WHEN nullif(trim(cid_cob.descricao), '') IS NOT NULL"),
    QStringLiteral("               THEN ' - ' || cid_cob.descricao ELSE '' END"),
    QStringLiteral("       || CASE WHEN nullif(trim(cid_cob.uf), '') IS NOT NULL"),
    QStringLiteral("               THEN '-' || cid_cob.uf ELSE '' END praca_pagamento,"),
    QStringLiteral("       coalesce(nullif(trim(cli.bairro_cobranca), ''), nullif(trim(cli.bairro), ''), ' - ')"),
    QStringLiteral("         bairro_cobranca,"),
    QStringLiteral("       cid.descricao, cid.uf,"),
    QStringLiteral("       CASE WHEN rep.codigo_representante IS NULL THEN ''"),
    QStringLiteral("            ELSE rep.codigo_representante || ' - ' || coalesce(rep.razao_social, '') END"),
    QStringLiteral("         representante,"),
    QStringLiteral("       CASE WHEN ban.codigo_banco IS NULL THEN ''"),
    QStringLiteral("            ELSE ban.codigo_banco || ' - ' || coalesce(ban.nome, '') END banco,"),
    QStringLiteral("       (SELECT to_char(min(ns.data_saida), 'DD')"),
    QStringLiteral("          FROM korva_fin.relacionamento_titulo_receber rel"),
    QStringLiteral("          JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = rel.sequencial_nota_saida"),
    QStringLiteral("         WHERE rel.sequencial_titulo_receber = tit.sequencial_titulo_receber) nota_dia_saida"),
    QStringLiteral("  FROM korva_fin.titulo_receber tit"),
    QStringLiteral("  JOIN korva_fin.cliente cli ON cli.codigo_cliente = tit.codigo_cliente"),
    QStringLiteral("  LEFT JOIN korva_fin.cep cep ON cep.cep = cli.cep"),
    QStringLiteral("  LEFT JOIN korva_fin.cidade cid ON cid.id_cidade = cep.codigo_cidade"),
    QStringLiteral("  LEFT JOIN korva_fin.cep cep_cob ON cep_cob.cep = cli.cep_cobranca"),
    QStringLiteral("  LEFT JOIN korva_fin.cidade cid_cob ON cid_cob.id_cidade = cep_cob.codigo_cidade"),
    QStringLiteral("  LEFT JOIN korva_fin.especie_cobranca esp ON esp.id_especie_cobranca = tit.id_especie_cobranca"),
    QStringLiteral("  LEFT JOIN korva_fin.representante rep ON rep.codigo_representante = tit.codigo_representante"),
    QStringLiteral("  LEFT JOIN korva_fin.banco ban ON ban.codigo_banco = tit.codigo_banco"),
    QStringLiteral(" WHERE tit.sequencial_titulo_receber IN (SELECT numero FROM korva.clausula_in WHERE chave = 2)"),
    QStringLiteral("   AND tit.data_baixa IS NULL"),
    QStringLiteral(" ORDER BY tit.sequencial_titulo_receber"),
};

// Run once per title through Reabre; the order of the ids decides which printed row an observation
// gets.
const QStringList kSqlObservacoes = {
    QStringLiteral("SELECT id_titulo_receber_observacao, sequencial_titulo_receber,"),
    QStringLiteral("       observacao1, observacao2, observacao3, observacao4"),
    QStringLiteral("  FROM korva_fin.titulo_receber_observacao"),
    QStringLiteral(" WHERE sequencial_titulo_receber = :sequencial_titulo_receber"),
    QStringLiteral(" ORDER BY id_titulo_receber_observacao"),
};

// Reaches the rural property through the sale linked to the title. The inner joins give an empty
// result when there is no sale or the sale has no property, which is how Endereco knows to use the
// client's data.
const QStringList kSqlPropriedade = {
    QStringLiteral("SELECT pr.inscricao_produtor, pr.endereco, pr.cidade, pr.cep, pr.uf"),
    QStringLiteral("  FROM korva_fin.relacionamento_titulo_receber rel"),
    QStringLiteral("  JOIN korva_fin.venda_pdv ven ON ven.id_venda_pdv = rel.id_venda_pdv"),
    QStringLiteral("  JOIN korva_coop.propriedade_rural pr ON pr.id_propriedade_rural = ven.id_propriedade_rural"),
    QStringLiteral(" WHERE rel.sequencial_titulo_receber = :sequencial_titulo_receber"),
};

// An agreement discount: a collection instruction that changes the title by
// agreement ('A') and an item of the title's order with a contractual discount.
const QStringList kSqlAcordo = {
    QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1"),
    QStringLiteral("                           FROM korva_fin.instrucao_titulo it"),
    QStringLiteral("                           JOIN korva_fin.instrucao_cobranca ic"),
    QStringLiteral("                             ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca"),
    QStringLiteral("                          WHERE it.sequencial_titulo_receber = :sequencial_titulo_receber"),
    QStringLiteral("                            AND ic.campo_modificacao = 'A')"),
    QStringLiteral("             AND EXISTS (SELECT 1"),
    QStringLiteral("                           FROM korva_fin.relacionamento_titulo_receber rel"),
    QStringLiteral("                           JOIN korva_ven.pedido ped ON ped.sequencial_pedido = rel.sequencial_pedido"),
    QStringLiteral("                           JOIN korva_ven.item_pedido ite ON ite.sequencial_pedido = ped.sequencial_pedido"),
    QStringLiteral("                          WHERE rel.sequencial_titulo_receber = :sequencial_titulo_receber"),
    QStringLiteral("                            AND ite.desconto_contratual > 0)"),
    QStringLiteral("            THEN 1 ELSE 0 END acordo"),
};

// Characters of the amount in words on each of its three rows, so 3 x 43 = 129 in all.
const int kLarguraLinhaExtenso = 43;

// Fills the conditions line kept in the window. It has to run before the first document, because
// ImprimeDocumento prints whatever text the window holds.
void PerguntaCondicoesEspeciais(korva::host::DuplicatePrintForm& janela)
{
    // The flag is separate from the text because an empty text is a valid answer and must not
    // bring the question back.
    if (janela.CondicoesEspeciaisPerguntadas())
        return;
    // Cancelling keeps the default, as an input box does.
    QString resposta = QStringLiteral("5,00%");
    platform::ui::InputQuery(QStringLiteral("Condições Especiais"), QString(), resposta);
    // The answer goes in as typed, percent sign included: "5,00%" gives "... DE PERMANEN.DE 5,00%
    // AO MES". A blank answer leaves the line empty.
    janela.CondicoesEspeciais() = resposta.trimmed().isEmpty()
                                      ? QString()
                                      : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %1 AO MES").arg(resposta);
    // Set after a cancelled or blank answer too, so later titles and later runs in the same window
    // keep the first outcome.
    janela.CondicoesEspeciaisPerguntadas() = true;
}

// Points a detail query at another title. The query is closed before its parameter changes, so
// that Open runs it again with the new key instead of keeping the previous title's rows. The SQL
// must already be set and use this parameter name.
void Reabre(Query& query, qint64 titulo)
{
    query.Close();
    query.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsInteger(titulo);
    query.Open();
}

// Field text in the form's notation, empty for null. Callers write column names in upper and in
// lower case, so they count on a lookup that ignores case.
QString Texto(const DataSet& dados, const char* campo)
{
    return TextoCampo(*dados.FieldByName(QLatin1String(campo)));
}

// The value of the sale's rural property when it has one, else the title's.
class Endereco {
public:
    // Keeps references only: both datasets must outlive this object, and each call reads the row
    // they stand on at that moment.
    Endereco(const DataSet& titulo, const DataSet& propriedade) : titulo_(titulo), propriedade_(propriedade) {}

    // Takes two names because the queries call the same thing differently, such as CIDADE on the
    // property and DESCRICAO on the client's city. The choice is made field by field: a property
    // with an address but no CEP prints its own address and the client's CEP.
    QString operator()(const char* campoPropriedade, const char* campoTitulo) const
    {
        // An empty result has no row to read, so it goes straight to the title's data.
        if (!propriedade_.IsEmpty()) {
            const QString valor = Texto(propriedade_, campoPropriedade);
            if (!valor.isEmpty())
                return valor;
        }
        return Texto(titulo_, campoTitulo);
    }
    // For columns that have the same name in both queries.
    QString operator()(const char* campo) const { return (*this)(campo, campo); }

private:
    const DataSet& titulo_;
    const DataSet& propriedade_;
};

QString MesMaiusculo(const QDateTime& data) { return NomeMes(data.date().month()).toUpper(); }

// Spreads the amount in words over three rows and fills the rest with asterisks, leaving no room
// to add words by hand. The 135 asterisks exceed the 129 printed positions, so even the shortest
// amount fills all three rows: seven characters of words and a space leave 35 asterisks on the
// first row. Text past position 129 is not printed.
void PreencheExtenso(korva::host::DuplicatePrintForm& janela, double valor)
{
    // The value must be set before Text() is read, since the converter object belongs to the
    // window and still holds the previous title's amount.
    janela.Extenso().SetValue(valor);
    janela.TextoExtenso() = (janela.Extenso().Text() + u' ' + Replica(u'*', 135)).trimmed();
    QString* linhas[] = {&janela.LinhaExtenso1(), &janela.LinhaExtenso2(), &janela.LinhaExtenso3()};
    for (int i = 0; i < 3; ++i)
        *linhas[i] = RemoveAcentos(janela.TextoExtenso().mid(i * kLarguraLinhaExtenso, kLarguraLinhaExtenso)).toUpper();
}

// Only 'J' selects the 14-digit CNPJ form; another or an empty person type is written as an
// 11-digit CPF.
QString DocumentoCliente(const DataSet& t)
{
    // A local copy is needed because the formatters take a modifiable reference and overwrite
    // their argument.
    QString cgc = Texto(t, "CGC");
    return Texto(t, "TIPO_PESSOA") == u"J" ? FormataCNPJ(cgc) : FormataCPF(cgc);
}

// Writes the fixed part of one document. The printer must be open, t must stand on the title's row
// and propriedade must already be reopened for that title. The numbers of ImpF are row and column
// on the form, so changing one moves the text off its printed box. acordo is either the agreement
// mark or empty.
void ImprimeDocumento(TRDprint& p, korva::host::DuplicatePrintForm& janela, const DataSet& t,
                      const DataSet& propriedade, const QString& acordo)
{
    const Endereco endereco(t, propriedade);
    const QDateTime emissao = t.FieldByName("DATA_EMISSAO")->AsDateTime();
    const platform::Decimal valor = t.FieldByName("VALOR")->AsDecimal();
    const platform::Decimal abatimento = t.FieldByName("ABATIMENTO")->AsDecimal();
    const platform::Decimal desconto = t.FieldByName("DESCONTO")->AsDecimal();

    // Written out in full, as in "05 DE MAIO DE 2024"; month and year are repeated separately on
    // row 9.
    p.ImpF(7, 56,
           FormatDateTime(QStringLiteral("dd"), emissao) + " DE " + MesMaiusculo(emissao) + " DE " +
               FormatDateTime(QStringLiteral("yyyy"), emissao),
           Fonte::normal);
    p.ImpF(9, 7, MesMaiusculo(emissao), Fonte::normal);
    p.ImpF(9, 22, FormatDateTime(QStringLiteral("yyyy"), emissao), Fonte::normal);
    p.ImpF(11, 29, Texto(t, "NUMERO_TITULO"), Fonte::comp17);
    p.ImpF(11, 38, QStringLiteral("R$"), Fonte::normal);
    p.ImpF(11, 41, EspacosEsquerda(FormatFloat(QStringLiteral(",0.00"), valor), 10), Fonte::normal);
    p.ImpF(11, 53, Texto(t, "NUMERO_TITULO"), Fonte::comp17);
    // The two dates are compared as texts. A title due on its issue date shows "C/Apresen."
    // instead of a date.
    const QString vencimento = Texto(t, "DATA_VENCIMENTO");
    p.ImpF(11, 62, vencimento != Texto(t, "DATA_EMISSAO") ? vencimento : QStringLiteral("C/Apresen."), Fonte::comp12);
    // Row 13 has room for one of the two: a rebate wins over a discount, and with neither this
    // part stays blank. The agreement mark is printed only beside a rebate. Amounts are compared
    // as decimals, not as the formatted texts.
    if (abatimento > 0) {
        p.ImpF(13, 36, "R$ " + Texto(t, "ABATIMENTO") + " " + acordo, Fonte::comp17);
    } else if (desconto > 0) {
        p.ImpF(13, 38, Texto(t, "DESCONTO"), Fonte::normal);
        p.ImpF(13, 60, Texto(t, "DATA_DESCONTO"), Fonte::normal);
    }
    p.ImpF(14, 38, janela.CondicoesEspeciais(), Fonte::comp17);
    p.ImpF(15, 39, Texto(t, "RAZAO_SOCIAL"), Fonte::normal);
    p.ImpF(16, 39, endereco("ENDERECO"), Fonte::normal);
    p.ImpF(17, 39, endereco("CIDADE", "DESCRICAO"), Fonte::normal);
    p.ImpF(17, 66, endereco("CEP"), Fonte::comp17);
    p.ImpF(17, 77, endereco("UF") + " ", Fonte::comp17);
    // Cut to 70 characters, since the joined collection address has no length limit of its own.
    p.ImpF(18, 39, Texto(t, "praca_pagamento").left(70), Fonte::comp17);
    p.ImpF(19, 39, Texto(t, "bairro_cobranca").left(50), Fonte::comp17);
    p.ImpF(20, 39, DocumentoCliente(t), Fonte::comp17);
    p.ImpF(20, 66, endereco("INSCRICAO_PRODUTOR", "INSCRICAO_ESTADUAL"), Fonte::comp17);

    // Must come before the next three prints, which read the lines it stores in the window.
    PreencheExtenso(janela, valor.ToDouble());
    p.ImpF(22, 38, janela.LinhaExtenso1(), Fonte::normal);
    p.ImpF(23, 38, janela.LinhaExtenso2(), Fonte::normal);
    p.ImpF(24, 38, janela.LinhaExtenso3(), Fonte::normal);

    // The day of the earliest outgoing invoice linked to the title; without such an invoice it is
    // blank and row 31 is left out.
    const QString diaSaida = Texto(t, "nota_dia_saida");
    if (!diaSaida.trimmed().isEmpty())
        p.ImpF(31, 29, diaSaida, Fonte::normal);
    p.ImpF(32, 29, Texto(t, "descricao_especie_cobranca"), Fonte::normal);
    // The cut counts the label: its 16 characters leave 36 for the representative's code and name.
    p.ImpF(33, 29, ("REPRESENTANTE.: " + Texto(t, "representante")).left(52), Fonte::normal);
}

// Puts one observation on each row from 13 down, so the third one lands on row 15. The columns
// stay left of those ImprimeDocumento uses on the same rows. OBSERVACAO4 is the numeric one and
// gets two decimals; a title without observations prints nothing here.
void ImprimeObservacoes(TRDprint& p, Query& observacoes)
{
    int linha = 13;
    for (observacoes.First(); !observacoes.Eof(); observacoes.Next(), ++linha) {
        p.Imp(linha, 2, Texto(observacoes, "OBSERVACAO1"));
        p.Imp(linha, 5, Texto(observacoes, "OBSERVACAO2"));
        p.Imp(linha, 13, Texto(observacoes, "OBSERVACAO3"));
        p.Imp(linha, 17,
              EspacosEsquerda(FormatFloat(QStringLiteral("0.00"),
                                          observacoes.FieldByName("OBSERVACAO4")->AsDecimal()),
                              10));
    }
}

}  // namespace

// Uses the window's two queries for titles and observations and two local ones for property and
// agreement. Each SQL text is set once; inside the loop only the key changes.
void ImprimeDuplicataLurdane(korva::host::DuplicatePrintForm& Janela)
{
    PerguntaCondicoesEspeciais(Janela);

    Query& duplicatas = Janela.Q_Duplicata();
    duplicatas.Close();
    duplicatas.SQL() = kSqlDuplicatas;
    duplicatas.Open();

    Query& observacoes = Janela.Q_Observacao();
    observacoes.Close();
    observacoes.SQL() = kSqlObservacoes;

    // Local because the window is asked only for the title and observation queries; both run on
    // the shared database.
    Query propriedade(&BancoCompartilhado());
    propriedade.SQL() = kSqlPropriedade;
    Query acordo(&BancoCompartilhado());
    acordo.SQL() = kSqlAcordo;

    TRDprint& impressora = Janela.RDprint();
    for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next()) {
        const qint64 titulo = duplicatas.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
        // Opening the printer inside the loop makes every title a job of its own, with its own
        // dialog and its own outcome.
        impressora.Abrir();
        Reabre(acordo, titulo);
        // The outer SELECT has no FROM, so it gives exactly one row with 1 or 0 and needs no test
        // for an empty result.
        const QString marca = acordo.FieldByName("acordo")->AsInteger() == 1
                                  ? QStringLiteral("REF. ACORDO COMERCIAL")
                                  : QString();
        Reabre(propriedade, titulo);
        ImprimeDocumento(impressora, Janela, duplicatas, propriedade, marca);
        Reabre(observacoes, titulo);
        ImprimeObservacoes(impressora, observacoes);

        // The two results are kept apart on purpose: written as Setup() && Fechar(), a cancelled
        // dialog would skip Fechar and leave the job open when the next title calls Abrir.
        const bool confirmado = impressora.Setup();
        const bool impresso = impressora.Fechar();
        // Recorded title by title, so cancelling a later dialog takes nothing from the titles
        // already printed.
        if (confirmado && impresso)
            RegistraDuplicatasImpressas({titulo});
    }
}

}  // namespace korva
