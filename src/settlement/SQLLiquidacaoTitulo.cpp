/*
 * Finds open receivable titles for settlement and reads the settings that steer it, all through
 * SQL. A typed key or text becomes candidate titles with their approval state, and a chosen key is
 * then read again for the data its settlement needs. The list and the lookups are handed back as
 * SQL text, so whoever runs them binds the named parameters. Company 0 stands for every company
 * throughout, while the local company is always matched exactly. Several queries also depend on
 * rows in korva.clausula_in and korva.empresas_permitidas, which have to be in place before they
 * run.
 */
#include "src/settlement/SQLLiquidacaoTitulo.h"

#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasQuery.h"

namespace korva::liquidacao::sql {

namespace ks = korva::sql;

namespace {

// Reads from the query's current row to its end and leaves it there, so a query can be passed only
// once. Columns are fetched by name: every SELECT given to it must produce
// SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO and SITUACAO, which is why the callers alias the
// approval expression as situacao.
std::vector<TituloEncontrado> Lidos(platform::db::Query& q)
{
    std::vector<TituloEncontrado> titulos;
    for (; !q.Eof(); q.Next())
        titulos.push_back({q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(),
                           q.FieldByName("NUMERO_TITULO")->AsString(), q.FieldByName("SITUACAO")->AsString()});
    return titulos;
}

// The column a text criterion compares with; the join to the sales order
// is needed for the order and reference numbers only.
QString ColunaDoCriterio(Criterio criterio)
{
    // The alias in front of each column matters: TitulosPorTexto looks for "O." to decide whether
    // to join the sales order. A new criterion on an order column must keep that alias, and one on
    // the title must keep "T.".
    switch (criterio) {
    case Criterio::NumeroTitulo: return QStringLiteral("T.numero_titulo");
    // The comparison is equality with the bank's title number, so the text has to be that number
    // already, not a longer code that contains it.
    case Criterio::CodigoBarras: return QStringLiteral("T.numero_titulo_banco");
    case Criterio::OrdemVenda: return QStringLiteral("O.numero_ordem_venda");
    case Criterio::ReferenciaFrigorifico: return QStringLiteral("O.numero_referencia_frigorifico");
    case Criterio::ReferenciaCliente: return QStringLiteral("O.numero_referencia_cliente");
    // A criterion that is not a text search gives an empty column, and TitulosPorTexto then
    // answers with no titles without running a query.
    default: return {};
    }
}

}  // namespace

// The approval state is returned, not filtered on, so a title still awaiting approval is found and
// the caller can tell why it may not be settled. A null state reads as 'A'. With company 0 the
// CASE compares the column with itself and lets every company through; with company 3 only titles
// of company 3 remain. A settled title gives nullopt, the same as an unknown key.
std::optional<TituloEncontrado> TituloPorChave(qint64 chave, qint64 empresa, qint64 local)
{
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT T.sequencial_titulo_receber, T.numero_titulo,
       coalesce(T.situacao_aprovacao, 'A') situacao
  FROM korva_fin.titulo_receber T
 WHERE T.sequencial_titulo_receber = :CHAVE
   AND T.codigo_empresa = CASE WHEN :EMPRESA = 0 THEN T.codigo_empresa ELSE :EMPRESA END
   AND T.codigo_empresa_local = :LOCAL
   AND T.data_baixa IS NULL)SQL"),
                      {{"CHAVE", chave}, {"EMPRESA", empresa}, {"LOCAL", local}});
    auto lidos = Lidos(*q);
    if (lidos.empty())
        return std::nullopt;
    return lidos.front();
}

// Gives every open title whose column equals the text, in key order, so the caller must be ready
// for none, one or several. Only the join and the column name, both fixed in this code, are placed
// into the SQL; the typed text is bound as a parameter.
std::vector<TituloEncontrado> TitulosPorTexto(Criterio criterio, const QString& texto, qint64 empresa, qint64 local)
{
    const QString coluna = ColunaDoCriterio(criterio);
    if (coluna.isEmpty())
        return {};
    // OrdemVenda yields "O.numero_ordem_venda" and brings in the joins; NumeroTitulo yields
    // "T.numero_titulo" and leaves them out. They are inner joins, so adding them unconditionally
    // would lose every title that has no outgoing invoice, container or order behind it.
    const bool comOrdem = coluna.startsWith(QLatin1String("O."));
    const QString juncao = comOrdem ? QStringLiteral(R"SQL(
  JOIN korva_fin.relacionamento_titulo_receber R ON R.sequencial_titulo_receber = T.sequencial_titulo_receber
                                                AND R.sequencial_nota_saida IS NOT NULL
  JOIN korva_ven.container C ON C.sequencial_nota_saida = R.sequencial_nota_saida
  JOIN korva_ven.invoice I ON I.id_invoice = C.id_invoice
  JOIN korva_ven.ordem_venda O ON O.id_ordem_venda = I.id_ordem_venda)SQL")
                                    : QString();
    // DISTINCT is needed because one title can reach the same order through several containers:
    // two containers would otherwise show it twice and make a unique match look ambiguous.
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT DISTINCT T.sequencial_titulo_receber, T.numero_titulo,
       coalesce(T.situacao_aprovacao, 'A') situacao
  FROM korva_fin.titulo_receber T%1
 WHERE T.data_baixa IS NULL
   AND T.codigo_empresa = CASE WHEN :EMPRESA = 0 THEN T.codigo_empresa ELSE :EMPRESA END
   AND T.codigo_empresa_local = :LOCAL
   AND T.codigo_empresa IN (SELECT P.codigo_empresa FROM korva.empresas_permitidas P)
   AND %2 = :TEXTO
 ORDER BY T.sequencial_titulo_receber)SQL")
                          .arg(juncao, coluna),
                      {{"EMPRESA", empresa}, {"LOCAL", local}, {"TEXTO", texto}});
    return Lidos(*q);
}

// Two kinds of absence are kept apart: nullopt means the bank has no row, while a bank whose
// position or length is null still gives a CorteBanco with that member left at its default.
std::optional<CorteBanco> CorteDoBanco(int codigoBanco)
{
    auto q = ks::Abre(QStringLiteral("SELECT pos_id_titulo_codigo_barra, tam_id_titulo_codigo_barra "
                                     "FROM korva_fin.banco WHERE codigo_banco = :BANCO"),
                      {{"BANCO", codigoBanco}});
    if (q->Eof())
        return std::nullopt;
    CorteBanco corte;
    if (!q->Fields(0)->IsNull())
        corte.posicao = int(q->Fields(0)->AsLargeInt());
    if (!q->Fields(1)->IsNull())
        corte.tamanho = int(q->Fields(1)->AsLargeInt());
    return corte;
}

// Uses the same conditions as TextoPesquisaTitulo, so with equal parameters it tells beforehand
// whether that search would show a row; change both together. starts_with takes the text
// literally: "12" finds "123/1", and % or _ are ordinary characters. An empty text matches every
// title number that is not null. Titles listed in clausula_in under chave 1 are left out; the IS
// NOT NULL there is essential, since a single null inside NOT IN would reject every title.
bool ExisteTituloComecandoCom(const QString& numero, qint64 empresa, qint64 local)
{
    return ks::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.titulo_receber T
 WHERE T.data_baixa IS NULL
   AND coalesce(T.situacao_aprovacao, 'A') = 'A'
   AND T.codigo_empresa = CASE WHEN :EMPRESA = 0 THEN T.codigo_empresa ELSE :EMPRESA END
   AND T.codigo_empresa_local = :LOCAL
   AND T.codigo_empresa IN (SELECT P.codigo_empresa FROM korva.empresas_permitidas P)
   AND starts_with(T.numero_titulo, :NUMERO)
   AND T.sequencial_titulo_receber NOT IN (SELECT C.numero FROM korva.clausula_in C
                                            WHERE C.chave = 1 AND C.numero IS NOT NULL))SQL"),
                      {{"EMPRESA", empresa}, {"LOCAL", local}, {"NUMERO", numero}});
}

// Looks up by key alone: it does not test whether the title is open, approved or of a given
// company, so those checks belong to the search that produced the key. The left join keeps a title
// whose client is missing, and a null currency index becomes 0. Fields are read by position, so
// the SELECT order must follow the members of TituloMarcado.
std::optional<TituloMarcado> TituloParaBaixa(qint64 chave)
{
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT T.sequencial_titulo_receber, T.numero_titulo, C.cgc,
       coalesce(T.codigo_indice, 0) codigo_indice
  FROM korva_fin.titulo_receber T
  LEFT JOIN korva_fin.cliente C ON C.codigo_cliente = T.codigo_cliente
 WHERE T.sequencial_titulo_receber = :CHAVE)SQL"),
                      {{"CHAVE", chave}});
    if (q->Eof())
        return std::nullopt;
    return TituloMarcado{q->Fields(0)->AsLargeInt(), q->Fields(1)->AsString(), q->Fields(2)->AsString(),
                         q->Fields(3)->AsLargeInt()};
}

bool BaixaCancelamentoPendente(qint64 chave)
{
    return ks::Existe(QStringLiteral("SELECT 1 FROM korva_ger.recebimento_fatura_wf "
                                     "WHERE sequencial_titulo_receber = :CHAVE AND situacao = 'P'"),
                      {{"CHAVE", chave}});
}

// True when the title has no manifest behind it or when the manifest read has a settlement date;
// false when that date is null. Only the first row, the one with the lowest manifest key, is
// looked at. The manifest's key is handed back in both outcomes that found one, so a filled
// romaneio does not by itself mean a refusal.
bool VerificaFechamentoViagem(qint64 chave, QString& romaneio)
{
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT RO.sequencial_romaneio, N.nota_saida, RO.data_baixa
  FROM korva_fin.relacionamento_titulo_receber R
  JOIN korva_mat.nota_saida N ON N.sequencial_nota_saida = R.sequencial_nota_saida
  JOIN korva_ven.romaneio RO ON RO.sequencial_romaneio = N.sequencial_romaneio
 WHERE R.sequencial_titulo_receber = :CHAVE
 ORDER BY RO.sequencial_romaneio)SQL"),
                      {{"CHAVE", chave}});
    if (q->Eof()) {
        // Clearing keeps a key from an earlier call out of the caller's string when this title has
        // no manifest.
        romaneio.clear();
        return true;
    }
    romaneio = q->Fields(0)->AsString();
    return !q->Fields(2)->IsNull();
}

// Only the value 1 turns the control on; a null setting converts to 0 and counts as off.
bool UtilizaFechamentoViagem()
{
    return ks::Valor(QStringLiteral("SELECT utiliza_fechamento_viagem FROM korva.config_korva LIMIT 1")).toInt() == 1;
}

QString PaisEmpresa()
{
    const QVariant pais = ks::Valor(QStringLiteral("SELECT codigo_pais_empresa FROM korva.config_korva LIMIT 1"));
    return pais.isNull() ? QString() : pais.toString();
}

// Returns a row count, not a flag: 0 means the company has no point-of-sale parameters, and
// company 0 counts the rows of all companies.
int ParametrosPdv(qint64 empresa)
{
    return ks::Valor(QStringLiteral("SELECT count(*) FROM korva_pdv.parametro_empresa "
                                    "WHERE codigo_empresa = CASE WHEN :EMPRESA = 0 THEN codigo_empresa ELSE :EMPRESA END"),
                     {{"EMPRESA", empresa}})
        .toInt();
}

namespace {

// The filters shared by the list and its auxiliary query; every block is
// written switched off.
const char* const kFiltros = R"SQL(
 WHERE T.data_baixa IS NULL
   AND coalesce(T.situacao_aprovacao, 'A') = 'A'
   AND T.codigo_empresa = CASE WHEN :empresa = 0 THEN T.codigo_empresa ELSE :empresa END
   AND T.codigo_empresa_local = :local
   AND T.codigo_empresa IN (SELECT P.codigo_empresa FROM korva.empresas_permitidas P)
   /*CLIENTE(R) AND T.codigo_cliente = ::codigo CLIENTE(R)*/
   /*REPRESENTANTE(R) AND T.codigo_representante = ::codigo REPRESENTANTE(R)*/
   /*CONVENIO(R) AND T.codigo_representante = ::codigo AND T.id_convenio IS NOT NULL CONVENIO(R)*/
   /*MES(R) AND T.data_vencimento BETWEEN make_date(extract(year FROM ::data_base::date)::int, ::mes::int, 1)
          AND (make_date(extract(year FROM ::data_base::date)::int, ::mes::int, 1) + interval '1 month - 1 day')::date MES(R)*/
   /*VENCIMENTO(R) AND T.data_vencimento BETWEEN ::inicial::date AND ::final::date VENCIMENTO(R)*/
   /*CHAVE(R) AND T.sequencial_titulo_receber IN (SELECT L.numero FROM korva.clausula_in L WHERE L.chave = 1) CHAVE(R)*/
)SQL";

// Carries the same block name as the key filter in kFiltros, so switching CHAVE on activates the
// filter and this order together. The filter reads chave 1 and the order reads chave 11, so both
// sets have to be filled. The highest ordem comes first; max reduces a title listed twice to one
// value. A title without a chave 11 row sorts ahead of the others, as PostgreSQL puts nulls first
// in a descending order. It refers to X, so it fits only the wrapped list query.
const char* const kOrdemChave = R"SQL(
 /*CHAVE(R) ORDER BY (SELECT max(L.ordem) FROM korva.clausula_in L
                     WHERE L.chave = 11 AND L.numero = X.sequencial_titulo_receber) DESC CHAVE(R)*/
)SQL";

}  // namespace

// Only builds text. Both forms share kFiltros, so with the same blocks and parameters the
// auxiliary one covers the same titles as the list, but yields just key and currency index and
// skips the costly value functions. The full form also needs :data_base, at which the updated
// value and the quotation are taken.
QString TextoListaTitulos(const QStringList& blocosAtivos, bool auxiliar)
{
    QString texto;
    if (auxiliar) {
        texto = QStringLiteral("SELECT T.sequencial_titulo_receber, T.codigo_indice\n  FROM korva_fin.titulo_receber T") +
                QString::fromUtf8(kFiltros);
    } else {
        // The window sums repeat the totals of the whole list on every row. With foreign
        // currencies 2 and 3 configured, open values of 100 without an index, 50 in index 2 and 70
        // in index 3 give 100, 50 and 70; IS DISTINCT FROM is what lets the title without an index
        // count as national. The lateral join's LIMIT 1 keeps one row per title: a plain join
        // would repeat a title with several containers and inflate those sums. dias_atraso is
        // negative before the original due date: five days ahead gives -5.
        texto = QStringLiteral(R"SQL(SELECT X.*,
       sum(CASE WHEN X.codigo_indice IS DISTINCT FROM X.moeda_estrangeira1
                 AND X.codigo_indice IS DISTINCT FROM X.moeda_estrangeira2 THEN X.valor_aberto END) OVER () valor_aberto_nacional,
       sum(CASE WHEN X.codigo_indice = X.moeda_estrangeira1 THEN X.valor_aberto END) OVER () valor_aberto_estrangeira1,
       sum(CASE WHEN X.codigo_indice = X.moeda_estrangeira2 THEN X.valor_aberto END) OVER () valor_aberto_estrangeira2
  FROM (
SELECT T.sequencial_titulo_receber, T.numero_titulo, 0 selecionado,
       left(korva_fin.descricao_titulo_receber(T.sequencial_titulo_receber), 40) descricao,
       T.codigo_cliente, T.codigo_empenho, T.data_vencimento, T.valor, T.codigo_empresa, T.codigo_empresa_local,
       T.data_baixa, T.data_emissao, T.usuario_baixa, T.valor_recebido, T.codigo_tipo_baixa, T.multa,
       T.mora_diaria, T.abatimento, T.desconto, T.acrescimo1, T.desconto1, T.data_desconto,
       T.numero_titulo_banco, T.codigo_representante, E.codigo_especie,
       coalesce(current_date - T.data_vencimento_original::date, 0) dias_atraso,
       pkg_titulo_receber.valor_atualizado(T.sequencial_titulo_receber, :data_base::timestamp) valor_atualizado,
       pkg_titulo_receber.valor_aberto(T.sequencial_titulo_receber) valor_aberto,
       I.mascara, I.cifra,
       CASE WHEN T.codigo_indice IN (CK.moeda_nacional, CK.moeda_estrangeira1, CK.moeda_estrangeira2) THEN NULL
            ELSE to_char(korva_fin.valor_indice(T.codigo_indice, :data_base::date), 'FM9990D000') END valor_cotacao,
       T.codigo_indice, korva_fin.valor_indice(T.codigo_indice, :data_base::date) tc_valor,
       C.cgc cgc_cliente, EC.descricao descricao_cobranca,
       O.numero_ordem_venda, O.numero_referencia_frigorifico, O.numero_referencia_cliente,
       CK.moeda_estrangeira1, CK.moeda_estrangeira2
  FROM korva_fin.titulo_receber T
  LEFT JOIN korva_fin.especie_titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo
  LEFT JOIN korva_fin.indice I ON I.codigo_indice = T.codigo_indice
  LEFT JOIN korva_fin.cliente C ON C.codigo_cliente = T.codigo_cliente
  LEFT JOIN korva_fin.especie_cobranca EC ON EC.id_especie_cobranca = T.id_especie_cobranca
  LEFT JOIN (SELECT moeda_nacional, moeda_estrangeira1, moeda_estrangeira2 FROM korva.config_korva LIMIT 1) CK ON TRUE
  LEFT JOIN LATERAL (
       SELECT OV.numero_ordem_venda, OV.numero_referencia_frigorifico, OV.numero_referencia_cliente
         FROM korva_fin.relacionamento_titulo_receber R
         JOIN korva_ven.container CT ON CT.sequencial_nota_saida = R.sequencial_nota_saida
         JOIN korva_ven.invoice IV ON IV.id_invoice = CT.id_invoice
         JOIN korva_ven.ordem_venda OV ON OV.id_ordem_venda = IV.id_ordem_venda
        WHERE R.sequencial_titulo_receber = T.sequencial_titulo_receber
          AND R.sequencial_nota_saida IS NOT NULL
        LIMIT 1) O ON TRUE)SQL") +
                QString::fromUtf8(kFiltros) + QStringLiteral(") X") + QString::fromUtf8(kOrdemChave);
    }
    // With no block named the text goes out as written, and the database reads the switched-off
    // blocks as comments, leaving just the fixed conditions.
    return blocosAtivos.isEmpty() ? texto : AtivaBlocoTexto(texto, blocosAtivos, true);
}

// The optional first entry has code 0, the value the title queries take as every company. It is
// added before the rows are read, so it stays on top whatever the sort order.
std::vector<std::pair<qint64, QString>> Empresas(bool todas)
{
    std::vector<std::pair<qint64, QString>> empresas;
    if (todas)
        empresas.emplace_back(0, QStringLiteral("(0) <Todas> "));
    // The order is by the label, and the padded code makes it follow the number: "(02)" comes
    // before "(10)", whereas "(2)" would come after it. Without the coalesce a company with no
    // name would get a null label, since joining text with null gives null.
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT E.codigo_empresa,
       '(' || to_char(E.codigo_empresa, 'FM00') || ') ' || coalesce(E.razao_social, '') razao_social
  FROM korva_fis.empresa E
 WHERE korva.permissao_empresa(E.codigo_empresa) = 1
 ORDER BY 2)SQL"));
    for (; !q->Eof(); q->Next())
        empresas.emplace_back(q->Fields(0)->AsLargeInt(), q->Fields(1)->AsString());
    return empresas;
}

// Asks about the session's own database user, not a user passed in. Any value other than 0 grants
// the change; a null flag converts to 0 and denies it.
bool DataBaseAlteravel()
{
    return ks::Valor(QStringLiteral("SELECT alterar_data_base_liquidacao FROM korva_rh.funcionario "
                                    "WHERE username = trim(korva.usuario()) LIMIT 1"))
               .toInt() != 0;
}

bool UtilizaCaixaFinanceira()
{
    return ks::Valor(QStringLiteral("SELECT utiliza_caixa_financeira FROM korva.config_korva LIMIT 1")).toInt() == 1;
}

// The left joins keep the single row when a currency is not configured, so one missing symbol does
// not lose the other two. The SELECT order, national then foreign 1 and 2, must match the member
// order of CifrasMoedas.
CifrasMoedas Cifras()
{
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT N.cifra, E1.cifra, E2.cifra
  FROM (SELECT * FROM korva.config_korva LIMIT 1) C
  LEFT JOIN korva_fin.indice N ON N.codigo_indice = C.moeda_nacional
  LEFT JOIN korva_fin.indice E1 ON E1.codigo_indice = C.moeda_estrangeira1
  LEFT JOIN korva_fin.indice E2 ON E2.codigo_indice = C.moeda_estrangeira2)SQL"));
    if (q->Eof())
        return {};
    return {q->Fields(0)->AsString(), q->Fields(1)->AsString(), q->Fields(2)->AsString()};
}

// The running side binds :data_base, :codigo_empresa, :local and :numero_titulo. checado starts at
// 0 on every row, so nothing comes marked, and titles already in clausula_in under chave 1 are not
// offered again.
QString TextoPesquisaTitulo()
{
    return QStringLiteral(R"SQL(SELECT 0 checado, T.codigo_empresa, T.sequencial_titulo_receber, E.codigo_especie,
       T.numero_titulo, T.data_emissao, left(korva_fin.descricao_titulo_receber(T.sequencial_titulo_receber), 40) descricao,
       T.data_vencimento, T.valor,
       pkg_titulo_receber.valor_atualizado(T.sequencial_titulo_receber, :data_base::timestamp) valor_atualizado,
       pkg_titulo_receber.valor_aberto(T.sequencial_titulo_receber) valor_aberto
  FROM korva_fin.titulo_receber T
  LEFT JOIN korva_fin.especie_titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo
 WHERE T.data_baixa IS NULL
   AND coalesce(T.situacao_aprovacao, 'A') = 'A'
   AND T.codigo_empresa = CASE WHEN :codigo_empresa = 0 THEN T.codigo_empresa ELSE :codigo_empresa END
   AND T.codigo_empresa_local = :local
   AND starts_with(T.numero_titulo, :numero_titulo)
   AND T.sequencial_titulo_receber NOT IN (SELECT C.numero FROM korva.clausula_in C
                                            WHERE C.chave = 1 AND C.numero IS NOT NULL)
   AND T.codigo_empresa IN (SELECT P.codigo_empresa FROM korva.empresas_permitidas P)
 ORDER BY T.numero_titulo, T.sequencial_titulo_receber)SQL");
}

// Resolves a code to its name for the three criteria that filter the list by a code; for the
// others it returns an empty string without a query.
QString NomeDoCodigo(Criterio criterio, qint64 codigo)
{
    QString texto;
    switch (criterio) {
    case Criterio::Cliente:
        texto = QStringLiteral("SELECT razao_social FROM korva_fin.cliente WHERE codigo_cliente = :codigo");
        break;
    case Criterio::Representante:
        texto = QStringLiteral("SELECT razao_social FROM korva_fin.representante WHERE codigo_representante = :codigo");
        break;
    case Criterio::Convenio:
        // An agreement is identified by its representative's code, just as the CONVENIO filter of
        // the list compares codigo_representante. The joins make sure the representative really
        // has an agreement, and LIMIT 1 copes with one that has several.
        texto = QStringLiteral("SELECT R.razao_social FROM korva_ven.entidade E "
                               "JOIN korva_pdv.convenio C ON E.id_entidade = C.id_entidade_agente "
                               "JOIN korva_fin.representante R ON E.id_entidade = R.id_entidade "
                               "WHERE R.codigo_representante = :codigo LIMIT 1");
        break;
    default:
        return {};
    }
    return ks::Valor(texto, {{"codigo", codigo}}).toString();
}

// The quoted aliases become the column names of the result, so code that picks a column by name
// depends on their exact spelling, accents included. The client table spells its column
// nome_fantazia and the representative table nome_fantasia; each has to stay as it is in its
// table.
QString TextoPesquisaCodigo(Criterio criterio)
{
    switch (criterio) {
    case Criterio::Cliente:
        return QStringLiteral("SELECT razao_social \"Razão Social\", codigo_cliente \"Código\", "
                              "nome_fantazia \"Fantasia\" FROM korva_fin.cliente");
    case Criterio::Convenio:
        return QStringLiteral("SELECT R.razao_social \"Razão Social\", R.codigo_representante \"Código\", "
                              "R.nome_fantasia \"Fantasia\" FROM korva_ven.entidade E "
                              "JOIN korva_pdv.convenio C ON E.id_entidade = C.id_entidade_agente "
                              "JOIN korva_fin.representante R ON E.id_entidade = R.id_entidade "
                              "ORDER BY E.nome_fantasia");
    // Unlike NomeDoCodigo, any criterion other than client or agreement falls back to the list of
    // representatives here.
    default:
        return QStringLiteral("SELECT razao_social \"Razão Social\", codigo_representante \"Código\", "
                              "nome_fantasia \"Fantasia\" FROM korva_fin.representante");
    }
}

}  // namespace korva::liquidacao::sql
