// Boletos of the invoices just sent: generated and mailed through the
// boleto printing when the account's remittance kind is the system's own,
// after checking that every account and collection kind may print them, or
// registered and printed through the boleto web service for kinds PM and PA
// (U_eDoc_BoletosWS).
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/WaitCursor.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/AvisosFiscais.h"

// Starting from a document list, invoices with a situation in "A" go into list 7 by
// id_nota_fiscal, and those that need a boleto go into list 9 by sequencial_nota_saida. The
// remittance kind, read through the web service queries of the visible page, chooses between the
// two ways of making them. On the system's own way, the check of accounts and collection kinds
// reads list 7 and must pass before the boleto printing is started. Both lists are shared database
// state, so they have to be filled before these steps and are emptied once the printing is done.
bool TF_eDoc::verificaHomologacaoBoletos()
{
    platform::db::Query q(&Data_Base());
    // Grouping gives one row per collection kind, account and authorization code, so ten titles
    // sharing all three are checked once. The account is the title's corresponding one, else its
    // own, else its bank's.
    q.SQL() << QStringLiteral(R"SQL(
SELECT t.id_especie_cobranca,
       coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente, b.sequencial_conta_corrente) AS conta,
       t.supplier_codigo_autorizacao,
       max(c.numero_conta || '-' || c.digito_conta) AS conta_texto
  FROM korva.clausula_in ci
  JOIN korva_mat.nota_saida s ON s.id_nota_fiscal = ci.numero
  JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = s.sequencial_nota_saida
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN korva_fin.conta_corrente c
         ON c.sequencial_conta_corrente
            = coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente, b.sequencial_conta_corrente)
 WHERE ci.chave = 7
 GROUP BY 1, 2, 3
 ORDER BY 1, 2, 3)SQL");
    q.Open();
    // Invoices without any title have no boleto to make: the boleto printing
    // is not opened for them (it would only say that there is none).
    if (q.IsEmpty())
        return false;
    for (; !q.Eof(); q.Next()) {
        // A title group that carries an authorization code skips the check; for the others the
        // first refusal ends the loop and stops the whole batch.
        if (!q.FieldByName(QStringLiteral("supplier_codigo_autorizacao"))->AsString().trimmed().isEmpty())
            continue;
        if (!korva::VerificaHomologacaoBoleto(q.FieldByName(QStringLiteral("conta_texto"))->AsString(), true,
                                              q.FieldByName(QStringLiteral("conta"))->AsFloat(),
                                              q.FieldByName(QStringLiteral("id_especie_cobranca"))->AsFloat()))
            return false;
    }
    return true;
}

// Here list 9 must hold sequencial_nota_saida values. The count yields one row even when nothing
// matches, so an empty list or invoices without titles also answer true.
bool TF_eDoc::semTitulosEmAberto()
{
    platform::db::Query q(&Data_Base());
    q.SQL() << QStringLiteral(R"SQL(
SELECT count(*) AS abertos
  FROM korva.clausula_in ci
  JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ci.numero
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 WHERE ci.chave = 9 AND t.data_baixa IS NULL)SQL");
    q.Open();
    return q.FieldByName(QStringLiteral("abertos"))->AsInteger() == 0;
}

namespace {

const QColor kPretoBoleto(Qt::black);
const QColor kVermelhoBoleto(Qt::red);

// Empties the boleto lists when the boleto form is done with them, also on
// a failure.
struct ListasDosBoletos {
    // An exception leaving a destructor would end the program, so a failure to clear is swallowed.
    ~ListasDosBoletos()
    {
        try {
            korva::LimpaClausulaIn(7);
            korva::LimpaClausulaIn(9);
        } catch (...) {
        }
    }
};

}  // namespace

void TF_eDoc::processarBoletos(platform::db::Query& Lista)
{
    // Reopened so that the situation and the "linha digitável" are those stored now, not those
    // read earlier.
    Lista.Close();
    Lista.Open();
    const QString tipo = retornaTipoRemessaConta();
    if (tipo == u"SM") {
        // The first row decides for the whole list: if it already has a "linha digitável", every
        // invoice goes as a resend.
        const bool temLinha = !Lista.IsEmpty()
                              && !Lista.FieldByName(QStringLiteral("linha_digitavel"))->AsString().trimmed().isEmpty();
        gerarBoletos(Lista, temLinha ? korva::impressao::TOperacaoBoleto::opReenviar
                                     : korva::impressao::TOperacaoBoleto::opEnviar);
    } else if (tipo == u"PM" || tipo == u"PA") {
        gerarBoletosPlugBoleto();
    }
}

void TF_eDoc::gerarBoletos(platform::db::Query& Lista, korva::impressao::TOperacaoBoleto Operacao)
{
    try {
        korva::LimpaClausulaIn(7);
        for (Lista.First(); !Lista.Eof(); Lista.Next())
            if (Lista.FieldByName(QStringLiteral("situacao"))->AsString().startsWith(QLatin1Char('A')))
                korva::InsereClausulaIn(7, Lista.FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat());
        Lista.First();

        platform::db::Query docs(&Data_Base());
        // The order's collection kind wins over the first title's. Type 'CA' gives 'S' and is left
        // out below; with no kind at all the comparison is null, so the row falls to 'N' and gets
        // a boleto.
        docs.SQL() << QStringLiteral(R"SQL(
SELECT n.codigo_empresa, s.sequencial_romaneio, s.sequencial_nota_saida,
       CASE WHEN coalesce(e.tipo, en.tipo) = 'CA' THEN 'S' ELSE 'N' END AS duplicata
  FROM korva.clausula_in ci
  JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = ci.numero
  JOIN korva_mat.nota_saida s ON s.id_nota_fiscal = n.id_nota_fiscal
  LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = s.sequencial_pedido
  LEFT JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca
  -- An order without a collection kind goes by its invoice's (first title's).
  LEFT JOIN LATERAL (SELECT t.id_especie_cobranca FROM korva_fin.titulo_receber t
                      WHERE t.sequencial_nota_saida = s.sequencial_nota_saida
                      ORDER BY t.sequencial_titulo_receber LIMIT 1) AS tn ON true
  LEFT JOIN korva_fin.especie_cobranca en ON en.id_especie_cobranca = tn.id_especie_cobranca
 WHERE ci.chave = 7
 ORDER BY s.sequencial_nota_saida DESC)SQL");
        docs.Open();
        bool devidos = false;
        double empresa = 0;
        for (; !docs.Eof(); docs.Next()) {
            // Set before the skip, so the company handed to the printing is that of the last row
            // read, whether or not that invoice needs a boleto.
            empresa = docs.FieldByName(QStringLiteral("codigo_empresa"))->AsFloat();
            if (docs.FieldByName(QStringLiteral("duplicata"))->AsString() == u"S")
                continue;
            korva::InsereClausulaIn(9, docs.FieldByName(QStringLiteral("sequencial_nota_saida"))->AsFloat());
            devidos = true;
        }
        // Reading the kind can overwrite list 9, but retornaTipoRemessaConta puts it back, so the
        // invoices just inserted are still there for the printing.
        if (!devidos || retornaTipoRemessaConta() != u"SM")
            return;
        korva::impressao::ImpressaoBoletos& boletos = korva::impressao::ImpressaoBoletosRegistrada();
        // From here on the lists are emptied on each way out, including a refused check and an
        // exception.
        const ListasDosBoletos limpa;
        korva::impressao::OpcoesBoleto opcoes;
        opcoes.Empresa = empresa;
        opcoes.EnviaBoletoApenasSeNaoExistir = 1;
        exibirLog(QString(), kPretoBoleto);
        if (verificaHomologacaoBoletos()) {
            exibirLog(QStringLiteral("Iniciando geração e envio dos Boletos..."), kPretoBoleto);
            if (boletos.GerenciarGeracaoBoleto(opcoes, Operacao, true, false))
                exibirLog(QStringLiteral("Geração dos Boletos Concluída..."), Qt::darkGreen);
            else
                exibirLog(QStringLiteral("Falha no Envio dos Boletos!"), kVermelhoBoleto);
        }
    } catch (const platform::EAbort&) {
    } catch (const std::exception& erro) {
        // EAbort is caught before this and logs nothing; other errors end as a red line and do not
        // reach the caller.
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelhoBoleto);
    }
}
