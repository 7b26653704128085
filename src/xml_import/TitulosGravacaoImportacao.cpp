/*
 * Writes the cost split, the purchase order links and the payable titles of an imported invoice to
 * the database. Two readers first turn the grid tables into plain rows; the Grava functions then
 * write them through the caller's transaction. Nothing here commits or rolls back, and a refusal
 * is raised as an exception that can come after earlier rows were written, so the caller has to
 * undo the whole transaction. The invoice must already be stored, because its key is used in links
 * and its currency index is read back. Titles are expected in the due-date order LeTitulosGravacao
 * gives, since their position becomes part of their number.
 */
#include "src/xml_import/TitulosGravacaoImportacao.h"

#include <algorithm>

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/records/invoice/RegistroCustosNotaEntrada.h"
#include "src/records/invoice/VinculosNotaEntrada.h"
#include "src/records/payables/TituloPagar.h"

namespace korva::xml {

using platform::Decimal;

namespace {

// Keeps a null as none; toLongLong alone would turn it into 0 and store a key that was never
// chosen.
std::optional<qint64> Id(const QVariant& v) { return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong()); }

// Picks the billing company for new titles from the most specific setting to the least: the
// current user's setting for this company, then, for V2 only, the company's payables parameter,
// and at last the company itself. A null answer moves on to the next step, so there is always a
// result.
qint64 EmpresaLocalCobranca(const ContextoTitulos& c)
{
    const QVariant local = korva::sql::Valor(
        QStringLiteral("SELECT codigo_empresa_local FROM korva_fin.parametro_local_cobranca "
                       "WHERE usuario = trim(korva.usuario()) AND codigo_empresa = :p_codigo_empresa"),
        {{"p_codigo_empresa", c.codigoEmpresa}});
    if (!local.isNull())
        return local.toLongLong();
    if (c.versao == VersaoImportacao::V2) {
        const QVariant parametro = korva::sql::Valor(
            QStringLiteral("SELECT codigo_empresa_local_tit_pagar FROM korva_fin.parametros "
                           "WHERE codigo_empresa = :p_codigo_empresa"),
            {{"p_codigo_empresa", c.codigoEmpresa}});
        if (!parametro.isNull())
            return parametro.toLongLong();
    }
    return c.codigoEmpresa;
}

// The supplier's own code is not what gets tested: it is first mapped to its entity, and the
// entity's active state decides. The invoice number is passed along only for the message.
void ChecaFornecedorAtivo(qint64 fornecedor, const QString& nNF)
{
    const QVariant entidade = korva::RetornaValorCampo(QStringLiteral("korva_mat.fornecedor"), QStringLiteral("id_entidade"),
                                                       QStringLiteral("codigo_fornecedor"), {}, fornecedor);
    if (korva::EntidadeAtiva(entidade.toLongLong()) == 0)
        throw FornecedorTituloInativo(nNF);
}

// What the invoice has already taken of advances (rows of tax titles aside)
// must stay within its total.
void ChecaAdiantamento(const ContextoTitulos& c)
{
    // SUM without GROUP BY gives one row even when nothing matches, with a null amount, which is
    // why the null is turned into zero below.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #1754*/ SUM(V.VALOR_PAGO) VALOR_PAGO
  FROM KORVA_MAT.VENCIMENTOS_NOTA V
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL)SQL"),
                                    {{"SEQUENCIAL_NOTA_ENTRADA", c.sequencialNota}});
    if (q->IsEmpty())
        return;
    const auto* campo = q->FieldByName(QStringLiteral("VALOR_PAGO"));
    const Decimal pago = campo->IsNull() ? Decimal() : campo->AsDecimal();
    // With nothing paid and a total of zero the comparison below would pass, so this case has a
    // refusal of its own.
    if (pago.IsZero() && c.totalNota.IsZero())
        throw platform::Exception(
            c.nNF + QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"));
    // Reaching the total exactly is allowed: with a total of 1000.00, 1000.00 passes and 1000.01
    // is refused.
    if (pago > c.totalNota)
        throw platform::Exception(c.nNF + QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos "
                                                         "títulos é superior ao valor total da nota!"));
}

}  // namespace

// Copies the split into plain rows so that GravaCustosItens need not touch the grid's table.
std::vector<CustoGravacao> LeCustosGravacao(platform::db::MemTable& t)
{
    std::vector<CustoGravacao> custos;
    // The user's filter is remembered, lifted for the walk and put back afterwards; with it on,
    // hidden rows would be missing from the saved costs.
    const bool filtrada = t.Filtered();
    t.SetFiltered(false);
    for (t.First(); !t.Eof(); t.Next()) {
        CustoGravacao c;
        c.produtoPara = t.FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed();
        const auto* almoxarifado = t.FieldByName(QStringLiteral("CodigoAlmoxarifado"));
        // A missing warehouse becomes zero, the value GravaCustosItens takes as "none" and
        // replaces with the default.
        c.codigoAlmoxarifado = almoxarifado->IsNull() ? Decimal() : almoxarifado->AsDecimal();
        c.codigoContaContabil = t.FieldByName(QStringLiteral("CodigoContaContabil"))->AsString();
        c.codigoObjetoCusto = t.FieldByName(QStringLiteral("CodigoObjetoCusto"))->AsString().trimmed();
        const auto* valor = t.FieldByName(QStringLiteral("Valor"));
        c.valor = valor->IsNull() ? Decimal() : valor->AsDecimal();
        custos.push_back(c);
    }
    t.SetFiltered(filtrada);
    return custos;
}

// Each split row becomes one record with its own sequence key, and equal rows are not merged. An
// empty list writes nothing.
void GravaCustosItens(platform::db::Transaction& transacao, qint64 sequencialNota,
                      const std::vector<CustoGravacao>& custos, const Decimal& almoxarifadoPadrao)
{
    // Codes travel as the grid's text: empty is none, anything else must be a number.
    auto codigo = [](const QString& texto) {
        return texto.trimmed().isEmpty() ? std::nullopt : std::optional<Decimal>(Decimal::Parse(texto.trimmed()));
    };
    for (const CustoGravacao& c : custos) {
        korva::registros::CustoItemImportado custo;
        custo.idObjetoCustoItemEntrada = korva::RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"));
        custo.sequencialNotaEntrada = sequencialNota;
        custo.codigoMaterial = codigo(c.produtoPara);
        // Zero stands for no warehouse here, so a row can't ask for a warehouse numbered 0.
        custo.codigoAlmoxarifado = c.codigoAlmoxarifado.IsZero() ? almoxarifadoPadrao : c.codigoAlmoxarifado;
        custo.codigoObjetoCusto = codigo(c.codigoObjetoCusto);
        // The ledger account code is handed over as the text that was read, without going through
        // the codigo conversion used for material and cost object.
        custo.codigoEmpenho = c.codigoContaContabil;
        custo.valor = c.valor;
        korva::registros::InsereCustoItemImportado(transacao, custo);
    }
}

// Works in three steps: normalise the lines to year/number pairs, find the matching orders in one
// query, then link each one and refresh its quantities. Lines that match nothing are passed over
// without an error.
void GravaOrdensCompra(platform::db::Transaction& transacao, qint64 sequencialNota, const QStringList& ordens,
                       const QDate& dataEntrada)
{
    // "year/number" lines as the order table writes them; anything else
    // matches no order.
    QStringList pares;
    for (const QString& linha : ordens) {
        const QStringList partes = linha.split(QLatin1Char('/'));
        // A line needs exactly one slash, so "123" and "2024/12/3" are both left out.
        if (partes.size() != 2)
            continue;
        const auto ano = Decimal::TryParse(partes[0].trimmed());
        const auto numero = Decimal::TryParse(partes[1].trimmed());
        // Both halves are trimmed and normalised, so " 2024 / 123 " becomes "2024/123". The
        // statement builds its side with trim_scale, which drops trailing decimal zeros, and the
        // two texts have to come out alike for an order to match.
        if (ano && numero)
            pares << ano->Normalized().ToString() + QLatin1Char('/') + numero->Normalized().ToString();
    }
    // Without a usable pair there is nothing to look up, and the query is not run.
    if (pares.isEmpty())
        return;
    // The pairs travel as one bound value, split in the statement.
    const auto encontradas = korva::sql::Abre(QStringLiteral(R"SQL(SELECT O.SEQUENCIAL_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA,
       O.NUMERO_ORDEM_COMPRA
  FROM KORVA_MAT.ORDEM_COMPRA O
 WHERE (trim_scale(O.ANO_ORDEM_COMPRA)::text || '/' || trim_scale(O.NUMERO_ORDEM_COMPRA)::text) = ANY (string_to_array(:ORDENS, chr(10))))SQL"),
                                              {{"ORDENS", pares.join(QLatin1Char('\n'))}});
    // The query returns each order once however often its pair is listed, so repeated lines don't
    // create repeated links.
    for (encontradas->First(); !encontradas->Eof(); encontradas->Next()) {
        auto numero = [&](const char* campo) {
            const auto* f = encontradas->FieldByName(QLatin1String(campo));
            return f->IsNull() ? std::nullopt : std::optional<Decimal>(f->AsDecimal());
        };
        korva::registros::OrdemCompraEntregue entregue;
        entregue.sequencialOrdemCompra = encontradas->FieldByName("SEQUENCIAL_ORDEM_COMPRA")->AsLargeInt();
        entregue.sequencialNotaEntrada = sequencialNota;
        entregue.anoOrdemCompra = numero("ANO_ORDEM_COMPRA");
        entregue.numeroOrdemCompra = numero("NUMERO_ORDEM_COMPRA");
        korva::registros::InsereOrdemCompraEntregue(transacao, entregue);
        // The function sits in a SELECT whose WHERE decides whether it runs at all. It runs when
        // no start date is configured, or when the entry date is earlier than that start; an entry
        // on the start day itself does not run it. It follows the insert so that the link is
        // written before quantities are refreshed.
        korva::sql::Executa(QStringLiteral(R"SQL(SELECT pkg_nota_entrada.atualizaordemcompra(:SEQUENCIAL_NOTA_ENTRADA)
 WHERE (SELECT C.INICIO_BAIXA_OC_FECHAMENTO FROM KORVA.CONFIG_KORVA C LIMIT 1) IS NULL
    OR CAST(:P_DATA_ENTRADA AS date) < (SELECT C.INICIO_BAIXA_OC_FECHAMENTO FROM KORVA.CONFIG_KORVA C LIMIT 1))SQL"),
                            {{"SEQUENCIAL_NOTA_ENTRADA", sequencialNota}, {"P_DATA_ENTRADA", dataEntrada}});
    }
}

// Reads the grid's titles and puts the cursor back on the row it was on. An empty table returns at
// once, with no position to save.
std::vector<TituloGravacao> LeTitulosGravacao(platform::db::MemTable& t)
{
    std::vector<TituloGravacao> titulos;
    if (t.IsEmpty())
        return titulos;
    const int atual = t.RecNo();
    for (t.First(); !t.Eof(); t.Next()) {
        TituloGravacao g;
        g.fornecedor = t.FieldByName(QStringLiteral("Fornecedor"))->AsLargeInt();
        g.vencimento = t.FieldByName(QStringLiteral("DataVencimento"))->AsDateTime().date();
        const auto* valor = t.FieldByName(QStringLiteral("Valor"));
        // Unlike LeTitulos, a missing amount becomes zero here, because the row being saved has no
        // way to say "no value".
        g.valor = valor->IsNull() ? Decimal() : valor->AsDecimal();
        g.aprovado = t.FieldByName(QStringLiteral("Aprovado"))->AsString().trimmed() == QLatin1String("1");
        g.adiantamento = t.FieldByName(QStringLiteral("Adiantamento"))->AsInteger() == 1;
        g.sequencialTitulo = t.FieldByName(QStringLiteral("SequencialTitulo"))->AsLargeInt();
        titulos.push_back(g);
    }
    t.SetRecNo(atual);
    // The sort has to be stable: GravaTitulos numbers titles by position, so titles due on the
    // same day keep the grid's order and get predictable numbers.
    std::stable_sort(titulos.begin(), titulos.end(),
                     [](const TituloGravacao& a, const TituloGravacao& b) { return a.vencimento < b.vencimento; });
    return titulos;
}

// The exception text names the invoice before the shared message, while TextoCaixa gives the
// message alone for a window that shows its own box.
FornecedorTituloInativo::FornecedorTituloInativo(const QString& nNF)
    : platform::Exception(nNF + QStringLiteral(" - ") + TextoCaixa())
{
}

QString FornecedorTituloInativo::TextoCaixa()
{
    return QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

// Handles the rows one at a time: check the supplier, then either link an advance or insert a
// title, generate its costs and approve it. An empty list returns before any lookup.
std::vector<qint64> GravaTitulos(platform::db::Transaction& transacao, const std::vector<TituloGravacao>& titulos,
                                 const ContextoTitulos& c)
{
    std::vector<qint64> novos;
    if (titulos.empty())
        return novos;
    // Depends only on the user and company, so it is looked up once for all titles.
    const qint64 empresaLocal = EmpresaLocalCobranca(c);
    for (size_t i = 0; i < titulos.size(); ++i) {
        const TituloGravacao& t = titulos[i];
        ChecaFornecedorAtivo(t.fornecedor, c.nNF);
        // Only V3 links advances. In any other version a row marked as an advance goes on and
        // becomes a new title like the rest.
        if (t.adiantamento && c.versao == VersaoImportacao::V3) {
            // An advance is only linked: its cost and approval are its own.
            korva::registros::pagar::VinculaNota(transacao, t.sequencialTitulo, c.sequencialNota);
            // Runs after the link, and its refusal therefore leaves a link that the caller's
            // rollback must remove.
            ChecaAdiantamento(c);
            continue;
        }
        korva::registros::pagar::TituloPagar titulo;
        titulo.sequencialTituloPagar = korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR"));
        titulo.codigoFornecedor = t.fornecedor;
        titulo.dataEmissao = c.dataEntrada;
        titulo.dataVencimento = titulo.dataVencimentoOriginal = t.vencimento;
        titulo.valor = t.valor;
        // The position counts linked advances too. For invoice 1234 with a title, an advance and a
        // title, the new titles are 1234-1 and 1234-3.
        titulo.numeroTitulo = c.numeroNota + QLatin1Char('-') + QString::number(i + 1);
        using T = korva::registros::pagar::TituloPagar;
        // Goes through pointers to members to give each of these amounts an explicit zero, as a
        // new title has no charges, discounts or payments yet.
        for (auto valor : {&T::multa, &T::moraDiaria, &T::desconto, &T::valorPago, &T::abatimento, &T::despesas,
                           &T::descontoDiario, &T::jurosMulta, &T::jurosMora})
            titulo.*valor = Decimal(0);
        // The default title type comes from the company's materials parameters and stays unset
        // when none is configured.
        titulo.sequencialEspecieTitulo = Id(korva::sql::Valor(
            QStringLiteral("SELECT P.SEQUENCIAL_ESPECIE_DEFAULT FROM KORVA_MAT.PARAMETRO_MATERIAIS P "
                           "WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)"),
            {{"CODIGO_EMPRESA", c.codigoEmpresa}}));
        titulo.origem = QStringLiteral("M");
        titulo.codigoEmpresa = c.codigoEmpresa;
        // The title takes over the index of the invoice it belongs to, or none if the invoice has
        // none.
        titulo.codigoIndice = Id(korva::sql::Valor(
            QStringLiteral("SELECT N.CODIGO_INDICE FROM KORVA_MAT.NOTA_ENTRADA N "
                           "WHERE N.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)"),
            {{"SEQUENCIAL_NOTA_ENTRADA", c.sequencialNota}}));
        titulo.numeroTituloBanco = QStringLiteral(".");
        titulo.sequencialNotaEntrada = c.sequencialNota;
        titulo.codigoEmpresaLocal = empresaLocal;
        // The key returned by the insert is used from here on. Costs are generated from the stored
        // title, so the insert has to come first, and approval follows once the costs were
        // requested.
        const qint64 chave = korva::registros::pagar::InsereTitulo(transacao, titulo);
        korva::sql::Executa(QStringLiteral("CALL pkg_nota_entrada_custo.gera_custo_titulo_pagar("
                                           "CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric))"),
                            {{"SEQUENCIAL_NOTA_ENTRADA", c.sequencialNota}, {"SEQUENCIAL_TITULO_PAGAR", chave}});
        if (t.aprovado)
            korva::registros::pagar::AprovaSemReplicacao(transacao, chave);
        // Linked advances never get here, so the result can be shorter than the list of rows.
        novos.push_back(chave);
    }
    return novos;
}

}  // namespace korva::xml
