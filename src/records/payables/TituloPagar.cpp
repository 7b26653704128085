#include "src/records/payables/TituloPagar.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"

#include <QStringList>

namespace korva::registros::pagar {

using platform::Decimal;
using T = TituloPagar;

namespace {

const QString kTabela = QStringLiteral("korva_fin.titulo_pagar");
const QString kChave = QStringLiteral("sequencial_titulo_pagar");

template <class... F>
struct Visitante : F... {
    using F::operator()...;
};
template <class... F>
Visitante(F...) -> Visitante<F...>;

bool TemValor(const TituloPagar& t, const MembroTitulo& membro)
{
    return std::visit(Visitante{[&](qint64 T::*m) { return t.*m != 0; },
                                [&](QDate T::*m) { return (t.*m).isValid(); },
                                [&](QDateTime T::*m) { return (t.*m).isValid(); },
                                [&](QString T::*m) { return !(t.*m).isEmpty(); },
                                [&](auto m) { return (t.*m).has_value(); }},
                      membro);
}

bool Iguais(const TituloPagar& a, const TituloPagar& b, const MembroTitulo& membro)
{
    return std::visit([&](auto m) { return a.*m == b.*m; }, membro);
}

void Vincula(platform::db::Param& p, const TituloPagar& t, const MembroTitulo& membro)
{
    if (!TemValor(t, membro)) {
        p.Clear();
        return;
    }
    std::visit(Visitante{[&](qint64 T::*m) { p.SetAsInteger(t.*m); },
                         [&](std::optional<qint64> T::*m) { p.SetAsInteger(*(t.*m)); },
                         [&](std::optional<int> T::*m) { p.SetAsInteger(*(t.*m)); },
                         [&](std::optional<Decimal> T::*m) { p.SetAsDecimal(*(t.*m)); },
                         [&](QDate T::*m) { p.SetValue(t.*m); },
                         [&](QDateTime T::*m) { p.SetAsDateTime(t.*m); },
                         [&](QString T::*m) { p.SetAsString(t.*m); }},
               membro);
}

// A whole number as stored: the exact text first (a decimal column is read
// through a double otherwise, which loses digits above 2^53).
qint64 Inteiro(const platform::db::Field& f)
{
    bool inteiro = false;
    const qint64 valor = f.AsDecimalString().toLongLong(&inteiro);
    return inteiro ? valor : f.AsLargeInt();
}

void Le(TituloPagar& t, const MembroTitulo& membro, const platform::db::Field& f)
{
    const bool nulo = f.IsNull();
    std::visit(Visitante{[&](qint64 T::*m) { t.*m = nulo ? 0 : Inteiro(f); },
                         [&](std::optional<qint64> T::*m) {
                             t.*m = nulo ? std::nullopt : std::optional<qint64>(Inteiro(f));
                         },
                         [&](std::optional<int> T::*m) {
                             t.*m = nulo ? std::nullopt : std::optional<int>(f.AsInteger());
                         },
                         [&](std::optional<Decimal> T::*m) {
                             t.*m = nulo ? std::nullopt : std::optional<Decimal>(f.AsDecimal());
                         },
                         [&](QDate T::*m) { t.*m = nulo ? QDate() : f.AsDateTime().date(); },
                         [&](QDateTime T::*m) { t.*m = nulo ? QDateTime() : f.AsDateTime(); },
                         [&](QString T::*m) { t.*m = f.AsString(); }},
               membro);
}

bool EhData(const MembroTitulo& membro) { return std::holds_alternative<QDate T::*>(membro); }

std::vector<Coluna> ColunasDaLista()
{
    std::vector<Coluna> colunas;
    for (const ColunaTitulo& c : ColunasTituloPagar())
        colunas.emplace_back(QLatin1String(c.nome), c.regras, EhData(c.membro),
                             c.campo ? QString(QLatin1String(c.campo)) : QString());
    return colunas;
}

}  // namespace

const std::vector<ColunaTitulo>& ColunasTituloPagar()
{
    // The list writes neither the settlement, approval and integration
    // columns (other steps keep them) nor the customer.
    static const std::vector<ColunaTitulo> colunas{
        {"sequencial_titulo_pagar", &T::sequencialTituloPagar, SoNaInclusao},
        {"numero_titulo", &T::numeroTitulo},
        {"valor_titulo", &T::valorTitulo, SemRegra, "VALOR"},
        {"codigo_empresa", &T::codigoEmpresa},
        {"codigo_fornecedor", &T::codigoFornecedor},
        {"numero_titulo_banco", &T::numeroTituloBanco, PontoSeVazia},
        {"data_emissao", &T::dataEmissao},
        {"data_vencimento", &T::dataVencimento},
        {"data_vencimento_original", &T::dataVencimentoOriginal},
        {"data_baixa", &T::dataBaixa, ForaDaAtualizacao},
        {"desconto", &T::desconto},
        {"tipo_desconto", &T::tipoDesconto},
        {"data_desconto", &T::dataDesconto},
        {"desconto_diario", &T::descontoDiario, ZeroSeVazia},
        {"despesas", &T::despesas, ZeroSeVazia},
        {"abatimento", &T::abatimento, ZeroSeVazia},
        {"multa", &T::multa, ZeroSeVazia},
        {"mora_diaria", &T::moraDiaria, ZeroSeVazia},
        {"taxa_boleto", &T::taxaBoleto},
        {"valor", &T::valor},
        {"codigo_objeto_custo", &T::codigoObjetoCusto},
        {"codigo_empenho", &T::codigoEmpenho},
        {"valor_pago", &T::valorPago, ForaDaAtualizacao},
        {"sequencial_especie_titulo", &T::sequencialEspecieTitulo},
        {"origem", &T::origem},
        {"justificativa", &T::justificativa, ForaDaAtualizacao},
        {"usuario_baixa", &T::usuarioBaixa, ForaDaAtualizacao},
        {"codigo_tipo_baixa", &T::codigoTipoBaixa, ForaDaAtualizacao},
        {"codigo_indice", &T::codigoIndice},
        {"numero_recno_dataflex", &T::numeroRecnoDataflex, ForaDaAtualizacao},
        {"codigo_usuario", &T::codigoUsuario, SoNaInclusao},
        {"codigo_banco", &T::codigoBanco},
        {"sequencial_nota_entrada", &T::sequencialNotaEntrada, SoNaInclusao},
        {"juros_multa", &T::jurosMulta, ZeroSeVazia},
        {"juros_mora", &T::jurosMora, ZeroSeVazia},
        {"finalidade_cheque", &T::finalidadeCheque, ForaDaAtualizacao},
        {"finalidade_titulo", &T::finalidadeTitulo, ForaDaAtualizacao},
        {"codigo_representante", &T::codigoRepresentante, ForaDaAtualizacao},
        {"observacao", &T::observacao, SoSeAlterada},
        {"codigo_cliente", &T::codigoCliente, ForaDaAtualizacao},
        {"pedido_cheque", &T::pedidoCheque, ForaDaAtualizacao},
        {"codigo_banco_fornecedor", &T::codigoBancoFornecedor},
        {"codigo_agencia_fornecedor", &T::codigoAgenciaFornecedor},
        {"digito_agencia_fornecedor", &T::digitoAgenciaFornecedor},
        {"conta_corrente_fornecedor", &T::contaCorrenteFornecedor},
        {"digito_conta_fornecedor", &T::digitoContaFornecedor},
        {"nosso_numero", &T::nossoNumero},
        {"ano_nosso_numero", &T::anoNossoNumero, ForaDaAtualizacao},
        {"status_pagfor", &T::statusPagfor, ForaDaAtualizacao},
        {"data_baixa_pagfor", &T::dataBaixaPagfor, ForaDaAtualizacao},
        {"carteira", &T::carteira},
        {"valor_documento", &T::valorDocumento, ZeroSeVaziaNaInclusao},
        {"fator_vencimento", &T::fatorVencimento},
        {"campo_livre", &T::campoLivre},
        {"digito_codigo_barra", &T::digitoCodigoBarra},
        {"modalidade_pagamento", &T::modalidadePagamento},
        {"finalidade_doc", &T::finalidadeDoc},
        {"tipo_documento", &T::tipoDocumento},
        {"tipo_conta", &T::tipoConta},
        {"instrucao", &T::instrucao},
        {"usuario_aprovacao_pagto", &T::usuarioAprovacaoPagto, ForaDaAtualizacao},
        {"data_aprovacao_pagto", &T::dataAprovacaoPagto, ForaDaAtualizacao},
        {"id_contrato", &T::idContrato},
        {"valor_juros", &T::valorJuros, ZeroSeVazia},
        {"situacao_aprovacao", &T::situacaoAprovacao, ForaDaAtualizacao},
        {"documento", &T::documento},
        {"usuario_criacao", &T::usuarioCriacao},
        {"codigo_empresa_local", &T::codigoEmpresaLocal},
        {"usuario_redirecionamento", &T::usuarioRedirecionamento, ForaDaAtualizacao},
        {"data_redirecionamento", &T::dataRedirecionamento, ForaDaAtualizacao},
        {"data_integracao", &T::dataIntegracao, ForaDaAtualizacao},
        {"data_envio", &T::dataEnvio, ForaDaAtualizacao},
        {"data_criacao", &T::dataCriacao, ForaDaAtualizacao},
        {"razao_social_favorecido", &T::razaoSocialFavorecido},
        {"tipo_pessoa_favorecido", &T::tipoPessoaFavorecido},
        {"cnpj_cpf_favorecido", &T::cnpjCpfFavorecido},
        {"valor_carteira", &T::valorCarteira},
        {"excluir_fluxo_caixa", &T::excluirFluxoCaixa, ForaDaAtualizacao},
        {"data_fechamento_cambio", &T::dataFechamentoCambio},
        {"valor_fechamento_cambio", &T::valorFechamentoCambio, ZeroSeVaziaNaAlteracao},
        {"compra_gado_aprovada", &T::compraGadoAprovada},
        {"id_integracao_contabil", &T::idIntegracaoContabil, ForaDaAtualizacao},
        {"id_boletim_ocorrencia_dev", &T::idBoletimOcorrenciaDev},
        {"id_boletim_ocorrencia_gnre", &T::idBoletimOcorrenciaGnre},
        {"sequencial_tributacao_entrada", &T::sequencialTributacaoEntrada},
        {"codigo_favorecido", &T::codigoFavorecido},
        {"id_cte_viagem", &T::idCteViagem},
        {"titulo_icms_frete", &T::tituloIcmsFrete, ForaDaAtualizacao},
        {"pagamento_antecipado_liberado", &T::pagamentoAntecipadoLiberado, ForaDaAtualizacao},
        {"id_adiantamento_fornecedor", &T::idAdiantamentoFornecedor, SoNaInclusao},
        {"sequencial_romaneio", &T::sequencialRomaneio, SoNaInclusao},
        {"observacao_pagfor", &T::observacaoPagfor},
        {"id_conta_corrente_entidade", &T::idContaCorrenteEntidade},
        {"id_contrato_cambio", &T::idContratoCambio},
    };
    return colunas;
}

std::optional<TituloPagar> LeTitulo(qint64 chave)
{
    QStringList nomes;
    for (const ColunaTitulo& c : ColunasTituloPagar())
        nomes << QLatin1String(c.nome);
    const auto q = sql::Abre(QStringLiteral("SELECT %1\n  FROM %2\n WHERE %3 = :chave").arg(nomes.join(QStringLiteral(", ")),
                                                                                          kTabela, kChave),
                             {{"chave", chave}});
    if (q->IsEmpty())
        return std::nullopt;
    TituloPagar t;
    for (const ColunaTitulo& c : ColunasTituloPagar())
        Le(t, c.membro, *q->FieldByName(QLatin1String(c.nome)));
    return t;
}

qint64 InsereTitulo(platform::db::Transaction&, const TituloPagar& titulo)
{
    TituloPagar t = titulo;
    if (t.sequencialTituloPagar == 0)
        t.sequencialTituloPagar = RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR"));
    QStringList nomes, valores;
    for (const ColunaTitulo& c : ColunasTituloPagar())
        if (TemValor(t, c.membro)) {
            nomes << QLatin1String(c.nome);
            valores << QLatin1Char(':') + QLatin1String(c.nome);
        }
    platform::db::Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("INSERT INTO %1 (%2)\nVALUES (%3)")
                        .arg(kTabela, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    for (const ColunaTitulo& c : ColunasTituloPagar())
        if (TemValor(t, c.membro))
            Vincula(*q.ParamByName(QLatin1String(c.nome)), t, c.membro);
    q.ExecSQL();
    return t.sequencialTituloPagar;
}

void AlteraTitulo(platform::db::Transaction&, const TituloPagar& lido, const TituloPagar& novo)
{
    QStringList atribuicoes;
    std::vector<const ColunaTitulo*> alteradas;
    for (const ColunaTitulo& c : ColunasTituloPagar())
        if (!Iguais(lido, novo, c.membro)) {
            atribuicoes << QStringLiteral("%1 = :%1").arg(QLatin1String(c.nome));
            alteradas.push_back(&c);
        }
    if (alteradas.empty())
        return;
    platform::db::Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("UPDATE %1\n   SET %2\n WHERE %3 = :old_chave")
                        .arg(kTabela, atribuicoes.join(QStringLiteral(", ")), kChave));
    for (const ColunaTitulo* c : alteradas)
        Vincula(*q.ParamByName(QLatin1String(c->nome)), novo, c->membro);
    q.ParamByName(QStringLiteral("old_chave"))->SetAsInteger(lido.sequencialTituloPagar);
    q.ExecSQL();
    if (q.RowsAffected() != 1)
        throw platform::Exception(
            QStringLiteral("Título a pagar %1 não encontrado!").arg(lido.sequencialTituloPagar));
}

void AlteraValor(platform::db::Transaction&, qint64 titulo, const std::optional<Decimal>& valor)
{
    sql::Executa(QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar SET valor = CAST(:valor AS numeric) "
                           "WHERE sequencial_titulo_pagar = :chave"),
            {{"valor", valor ? QVariant(valor->ToString()) : QVariant()}, {"chave", titulo}});
}

void AprovaSemReplicacao(platform::db::Transaction&, qint64 titulo)
{
    sql::Executa(QStringLiteral("SELECT pkg_rpl.enable_replication_mode()"));
    sql::Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A' "
                           "WHERE sequencial_titulo_pagar = :chave AND coalesce(situacao_aprovacao, ' ') <> 'A'"),
            {{"chave", titulo}});
    sql::Executa(QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"));
}

void VinculaNota(platform::db::Transaction&, qint64 titulo, qint64 nota)
{
    sql::Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = :nota "
                           "WHERE sequencial_titulo_pagar = :titulo"),
            {{"nota", nota}, {"titulo", titulo}});
}

void DesvinculaNota(platform::db::Transaction&, qint64 titulo)
{
    sql::Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = NULL "
                           "WHERE sequencial_titulo_pagar = :titulo"),
            {{"titulo", titulo}});
}

void DesvinculaNota(platform::db::Transaction&, qint64 titulo, qint64 nota)
{
    sql::Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = NULL "
                           "WHERE sequencial_titulo_pagar = :titulo AND sequencial_nota_entrada = :nota"),
            {{"titulo", titulo}, {"nota", nota}});
}

void DesvinculaAdiantamentosDaNota(platform::db::Transaction&, qint64 nota)
{
    sql::Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = NULL "
                           "WHERE sequencial_nota_entrada = :nota AND origem IN ('A', 'T')"),
            {{"nota", nota}});
}

void ExcluiTitulosDaNota(platform::db::Transaction&, qint64 nota)
{
    sql::Executa(QStringLiteral(R"SQL(DELETE FROM korva_fin.custo_titulo_pagar c
 WHERE c.sequencial_titulo_pagar IN (SELECT t.sequencial_titulo_pagar FROM korva_fin.titulo_pagar t
                                      WHERE t.sequencial_nota_entrada = :nota))SQL"),
            {{"nota", nota}});
    sql::Executa(QStringLiteral("DELETE FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = :nota"), {{"nota", nota}});
}

void ExcluiTitulosDifalDaNota(platform::db::Transaction&, qint64 nota)
{
    sql::Executa(QStringLiteral(R"SQL(DELETE FROM korva_fin.titulo_pagar tp
 WHERE tp.sequencial_nota_entrada = :nota
   AND tp.sequencial_tributacao_entrada IN (SELECT t.sequencial_tributacao_entrada
                                              FROM korva_mat.tributacao_entrada t
                                             WHERE t.sequencial_nota_entrada = :nota
                                               AND t.codigo_tipo_tributacao = 4
                                               AND t.diferencial_aliquota IS NOT NULL
                                               AND t.codigo_tipo_imposto = 1))SQL"),
            {{"nota", nota}});
}

void PreparaAtualizacaoTitulo(platform::db::UpdateSQL& atualizacao, const QString& marcador)
{
    PreparaAtualizacao(atualizacao, kTabela, marcador, ColunasDaLista(), kChave);
}

QString SQLConfirmaTitulo(const QString& marcador)
{
    const QString comentario = marcador.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" /*%1*/ ").arg(marcador);
    return QStringLiteral("UPDATE%1korva_fin.titulo_pagar SET sequencial_titulo_pagar = sequencial_titulo_pagar "
                          "WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR")
        .arg(comentario);
}

QString SQLExcluiTitulo(const QString& marcador) { return TextoExclusao(kTabela, marcador, kChave); }

}  // namespace korva::registros::pagar
