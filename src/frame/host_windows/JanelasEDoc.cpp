/*
 * Lets the user pick documents in the library's lookup and opens the matching TF_eDoc page on
 * them. Each opener takes the same path: a SqlEscolha query goes to EscolheDocumentos, an empty
 * result ends the call, and the keys are handed to the page. Pages that take several documents get
 * them through PoeNaLista, in an IN-clause list whose number opener and page must agree on; the
 * purchase order and NF-e pages get one key as an argument. The list has to be filled before the
 * page method is called.
 */
#include "src/frame/host_windows/JanelasEDoc.h"

#include "host/host_api.h"
#include "platform/ui/Form.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"

#include <memory>
#include <type_traits>

namespace korva::janelas_hospedeiro {

namespace {

// The documents a page opens on, chosen in the library's lookup (several at
// once with Ctrl or Shift where the page takes several); the key is the
// first column. Empty when the lookup was cancelled.
QList<qint64> EscolheDocumentos(const QString& Sql, bool Varios)
{
    QList<qint64> chaves;
    // The single choice is wrapped in a list of one, so the loop below serves both cases. A
    // cancelled single lookup then arrives as one empty value, which the loop drops, leaving the
    // empty result the openers test for.
    const QVariantList escolhidos = Varios ? F_PesquisaGlobal5->OpenVarios(Sql, 1, 2, 3, pgWordSearch, QString())
                                           : QVariantList{F_PesquisaGlobal5->Open(Sql, 1, 2, 3, pgWordSearch, QString())};
    for (const QVariant& v : escolhidos)
        if (v.isValid() && !v.isNull())
            chaves << v.toLongLong();
    return chaves;
}

void PoeNaLista(int Chave, const QList<qint64>& Ids)
{
    // Emptied first because the numbers are reused: load lists and trips both go under 14, so
    // choosing load lists 5 and 6 and later trip 9 must leave only 9.
    korva::LimpaClausulaIn(Chave);
    for (const qint64 id : Ids)
        korva::InsereClausulaIn(Chave, double(id));
}

}  // namespace

// One row per load list, built from its invoices. The left join keeps a number that has no
// romaneio row, with date and plate blank. Permission is tested before grouping, so with three
// invoices in a permitted company and two in another, "Notas" shows 3; "Empresa" is the lowest
// permitted code.
QString SqlEscolhaRomaneios()
{
    // The load lists that carry invoices: the page lists those invoices.
    return QStringLiteral(R"SQL(SELECT s.sequencial_romaneio "Romaneio", to_char(max(r.data_romaneio), 'DD/MM/YYYY') "Data",
       max(r.placa) "Placa", min(s.codigo_empresa) "Empresa", count(*) "Notas"
  FROM korva_mat.nota_saida s
  LEFT JOIN korva_ven.romaneio r ON r.sequencial_romaneio = s.sequencial_romaneio
 WHERE s.sequencial_romaneio IS NOT NULL
   AND korva.permissao_empresa(s.codigo_empresa) = 1
 GROUP BY s.sequencial_romaneio
 ORDER BY s.sequencial_romaneio DESC)SQL");
}

QString SqlEscolhaOrdensCompra()
{
    // The inner join leaves out orders whose entry notes have no nota_fiscal row. The latest issue
    // is taken with max before to_char, since DD/MM/YYYY text would compare by day first.
    return QStringLiteral(R"SQL(SELECT o.id_ordem_compra_gado "Ordem", count(*) "Notas",
       to_char(max(nf.data_emissao), 'DD/MM/YYYY') "Última emissão"
  FROM korva_mat.nota_entrada_ordem_compra_gado o
  JOIN korva_nfe.nota_fiscal nf ON nf.sequencial_nota = o.sequencial_nota_entrada
 WHERE korva.permissao_empresa(nf.codigo_empresa) = 1
 GROUP BY o.id_ordem_compra_gado
 ORDER BY o.id_ordem_compra_gado DESC)SQL");
}

QString SqlEscolhaCTe()
{
    // Sorted by id_cte, so "newest" means the highest key, whatever the number or the issue date.
    return QStringLiteral(R"SQL(SELECT c.id_cte "ID", c.numero_documento "Número", c.serie "Série",
       to_char(c.data_emissao, 'DD/MM/YYYY') "Emissão", korva_nfe.descricao_situacao(c.situacao, 'NF') "Situação",
       c.valor_prestacao_servico_total "Valor", c.codigo_empresa "Empresa"
  FROM korva_fis.cte c
 WHERE korva.permissao_empresa(c.codigo_empresa) = 1
 ORDER BY c.id_cte DESC)SQL");
}

QString SqlEscolhaViagens()
{
    // A trip without a CT-e has no company to test here, so the IS NULL arm shows it to every
    // user, with number and status coming from an empty join. A trip with a CT-e appears only when
    // that document's company is permitted.
    return QStringLiteral(R"SQL(SELECT v.id_cte_viagem "Viagem", to_char(v.data_emissao, 'DD/MM/YYYY') "Emissão",
       c.numero_documento "CT-e", korva_nfe.descricao_situacao(c.situacao, 'NF') "Situação"
  FROM korva_fis.cte_viagem v
  LEFT JOIN korva_fis.cte c ON c.id_cte = v.id_cte
 WHERE c.id_cte IS NULL OR korva.permissao_empresa(c.codigo_empresa) = 1
 ORDER BY v.id_cte_viagem DESC)SQL");
}

QString SqlEscolhaMDFe()
{
    return QStringLiteral(R"SQL(SELECT m.id_mdfe "ID", m.numero_mdfe "Número", m.serie "Série",
       to_char(m.data_emissao, 'DD/MM/YYYY') "Emissão", korva_nfe.descricao_situacao(m.situacao_mdfe, 'NF') "Situação",
       m.sequencial_romaneio "Romaneio", m.codigo_empresa "Empresa"
  FROM korva_fis.mdfe m
 WHERE korva.permissao_empresa(m.codigo_empresa) = 1
 ORDER BY m.id_mdfe DESC)SQL");
}

QString SqlEscolhaNotasFiscais(bool Servico)
{
    // The comparison operator fills %1, so the two lists split the invoices with no overlap. The
    // coalesce sends an invoice with null especie to the "<>" list; without it the comparison
    // would be null and the invoice would appear in neither. With upper, "NFSe" and "NFSE" count
    // alike.
    return QStringLiteral(R"SQL(SELECT n.id_nota_fiscal "ID", n.numero_documento "Número", n.serie "Série",
       to_char(n.data_emissao, 'DD/MM/YYYY') "Emissão", n.nome_destinatario "Destinatário",
       korva_nfe.descricao_situacao(n.situacao, 'NF') "Situação", n.valor_total "Valor", n.codigo_empresa "Empresa"
  FROM korva_nfe.nota_fiscal n
 WHERE korva.permissao_empresa(n.codigo_empresa) = 1
   AND coalesce(upper(n.especie), ' ') %1 'NFSE'
 ORDER BY n.id_nota_fiscal DESC)SQL")
        .arg(Servico ? QStringLiteral("=") : QStringLiteral("<>"));
}

void AbreGerenciadorRomaneio(void* /*reserved*/, bool /*Modal*/)
{
    const QList<qint64> romaneios = EscolheDocumentos(SqlEscolhaRomaneios(), true);
    if (romaneios.isEmpty())
        return;
    PoeNaLista(14, romaneios);
    // The form is destroyed when this function returns, so the page's whole use has to fit inside
    // the call below.
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarRomaneio();
}

void AbreGerenciadorOrdemCompra(void* /*reserved*/, bool /*Modal*/)
{
    // One order only, because gerenciarOrdemCompra takes a single key; first() is valid below
    // since the empty case has returned.
    const QList<qint64> ordens = EscolheDocumentos(SqlEscolhaOrdensCompra(), false);
    if (ordens.isEmpty())
        return;
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarOrdemCompra(int(ordens.first()));
}

void AbreGerenciadorCTe(void* /*reserved*/, bool /*Modal*/)
{
    const QList<qint64> ctes = EscolheDocumentos(SqlEscolhaCTe(), true);
    if (ctes.isEmpty())
        return;
    PoeNaLista(15, ctes);
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarCTe();
}

void AbreGerenciadorViagem(void* /*reserved*/, bool /*Modal*/)
{
    const QList<qint64> viagens = EscolheDocumentos(SqlEscolhaViagens(), true);
    if (viagens.isEmpty())
        return;
    PoeNaLista(14, viagens);
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarViagem();
}

static_assert(std::is_same_v<decltype(&AbreGerenciadorCTe), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorViagem), korva::host::FormExportFn>);

void AbreGerenciadorMDFe(void* /*reserved*/, bool /*Modal*/)
{
    const QList<qint64> manifestos = EscolheDocumentos(SqlEscolhaMDFe(), true);
    if (manifestos.isEmpty())
        return;
    PoeNaLista(16, manifestos);
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarMDFe();
}

void AbreGerenciadorNotaFiscal(void* /*reserved*/, bool /*Modal*/)
{
    // The first false asks for the list without service invoices, the second limits the lookup to
    // one choice, as gerenciarNFe takes a single key.
    const QList<qint64> notas = EscolheDocumentos(SqlEscolhaNotasFiscais(false), false);
    if (notas.isEmpty())
        return;
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->gerenciarNFe(int(notas.first()));
}

static_assert(std::is_same_v<decltype(&AbreGerenciadorNotaFiscal), korva::host::FormExportFn>);

void AbreGerenciadorNFSe(void* /*reserved*/, bool /*Modal*/)
{
    const QList<qint64> notas = EscolheDocumentos(SqlEscolhaNotasFiscais(true), true);
    if (notas.isEmpty())
        return;
    // Not key 1: the page's actions put their selection there.
    PoeNaLista(17, notas);
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    // This page is told its list number, unlike the romaneio, CT-e, trip and MDF-e pages, which
    // take no argument. It must equal the number given to PoeNaLista above.
    janela->gerenciarNFSe(17);
}

static_assert(std::is_same_v<decltype(&AbreGerenciadorNFSe), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorMDFe), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorRomaneio), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorOrdemCompra), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreGerenciadorMDFe), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
