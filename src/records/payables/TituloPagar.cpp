/*
 * Reads and writes title rows through one column list that feeds two paths. Whole-row reads,
 * inserts and updates go through the table object built from that list, while the titles list gets
 * statements generated from the same columns plus their rules. The remaining functions run fixed
 * SQL for a single purpose, such as linking a title to an invoice or deleting an invoice's titles.
 * Functions that write take the caller's transaction and leave its commit to the caller; the last
 * three only prepare or return statement text.
 */
#include "src/records/payables/TituloPagar.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"

#include <QStringList>

namespace korva::registros::pagar {

using platform::Decimal;
using T = TituloPagar;

namespace {

// Compared with the names in the column list to mark the key, so it must stay spelled exactly as
// the entry there.
const QLatin1String kChave("sequencial_titulo_pagar");

}  // namespace

// The rules bind only the statements of the titles list. Titulos() takes the name and member of
// each entry and ignores its rules, so a column marked ForaDaAtualizacao, such as data_baixa, can
// still be written by InsereTitulo and AlteraTitulo. A new column of the table needs its entry
// here to be reached by either path.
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
        {"versao_registro", &T::versaoRegistro, ForaDaAtualizacao},
    };
    return colunas;
}

namespace {

// Turns the column list into the table object on first use and keeps it for later calls. Two
// columns get a special role: the one named by kChave becomes the key, and versao_registro is
// marked as the row version.
const Tabela<TituloPagar>& Titulos()
{
    static const Tabela<TituloPagar> tabela("korva_fin.titulo_pagar", [] {
        std::vector<Coluna<TituloPagar>> colunas;
        for (const ColunaTitulo& c : ColunasTituloPagar()) {
            Coluna<TituloPagar> coluna{c.nome, c.membro, QLatin1String(c.nome) == kChave};
            colunas.push_back(QLatin1String(c.nome) == QLatin1String("versao_registro") ? coluna.Versao() : coluna);
        }
        return colunas;
    }());
    return tabela;
}

}  // namespace

// A blank title carrying just the key serves as the search row. No transaction is passed, so the
// read goes straight to the shared connection.
std::optional<TituloPagar> LeTitulo(qint64 chave)
{
    TituloPagar t;
    t.sequencialTituloPagar = chave;
    return Titulos().Le(BancoCompartilhado(), t);
}

// Works on a copy: the caller's title keeps its key of 0 after the insert, and the new key is
// known only from the return value. A key other than 0 is used as given and takes nothing from the
// sequence.
qint64 InsereTitulo(platform::db::Transaction& transacao, const TituloPagar& titulo)
{
    TituloPagar t = titulo;
    if (t.sequencialTituloPagar == 0)
        t.sequencialTituloPagar = RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR"));
    Titulos().InserePreenchidas(BancoCompartilhado(), transacao, t);
    return t.sequencialTituloPagar;
}

// The key in the message comes from `lido`, as does the basis of the comparison, so `lido` must be
// the row as loaded and not a copy already edited. An edit made in both would show no difference
// and would not be written.
void AlteraTitulo(platform::db::Transaction& transacao, const TituloPagar& lido, const TituloPagar& novo)
{
    Titulos().Atualiza(BancoCompartilhado(), transacao, lido, novo,
                       QStringLiteral("Título a pagar %1 não encontrado!").arg(lido.sequencialTituloPagar));
}

// Sets `valor` and leaves valor_titulo out, unlike the titles list, where one field feeds both.
// The row is found by key alone, so the version read earlier plays no part.
void AlteraValor(platform::db::Transaction& transacao, qint64 titulo, const std::optional<Decimal>& valor)
{
    Comando(BancoCompartilhado(), QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar SET valor = :valor "
                                                 "WHERE sequencial_titulo_pagar = :chave"))
        .Numero(QStringLiteral("valor"), valor)
        .Inteiro(QStringLiteral("chave"), titulo)
        .Executa(transacao);
}

// The three statements must keep their order inside one transaction: the mode is switched on, the
// approval written under it, and the mode switched off.
void AprovaSemReplicacao(platform::db::Transaction& transacao, qint64 titulo)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao, QStringLiteral("SELECT pkg_rpl.enable_replication_mode()"), {});
    // The coalesce lets a title with a NULL status be approved: NULL <> 'A' is not true in SQL and
    // would skip the row, while ' ' <> 'A' is true. A title already at 'A' matches nothing and is
    // not written again.
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'A' "
                                    "WHERE sequencial_titulo_pagar = :chave AND coalesce(situacao_aprovacao, ' ') <> 'A'"),
                     {{"chave", titulo}});
    // Ends the mode here so that later statements of the caller's transaction do not run under it.
    ExecutaPorChaves(BancoCompartilhado(), transacao, QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"), {});
}

// Replaces whatever invoice the title had, without looking at the previous link.
void VinculaNota(platform::db::Transaction& transacao, qint64 titulo, qint64 nota)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = :nota "
                                    "WHERE sequencial_titulo_pagar = :titulo"),
                     {{"nota", nota}, {"titulo", titulo}});
}

// Clears the link whichever invoice it names; use the overload with `nota` when the title may have
// moved to another one.
void DesvinculaNota(platform::db::Transaction& transacao, qint64 titulo)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = NULL "
                                    "WHERE sequencial_titulo_pagar = :titulo"),
                     {{"titulo", titulo}});
}

// With `nota` 7, a title since linked to invoice 8 matches no row and keeps its link.
void DesvinculaNota(platform::db::Transaction& transacao, qint64 titulo, qint64 nota)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = NULL "
                                    "WHERE sequencial_titulo_pagar = :titulo AND sequencial_nota_entrada = :nota"),
                     {{"titulo", titulo}, {"nota", nota}});
}

// Titles unlinked here no longer match ExcluiTitulosDaNota, which finds its rows by the invoice.
// To spare the advances and contract titles, this has to run before that deletion.
void DesvinculaAdiantamentosDaNota(platform::db::Transaction& transacao, qint64 nota)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = NULL "
                                    "WHERE sequencial_nota_entrada = :nota AND origem IN ('A', 'T')"),
                     {{"nota", nota}});
}

// Takes whatever titles are still linked to the invoice, whatever their origin or status;
// RecusaExclusaoTitulo is not consulted here.
void ExcluiTitulosDaNota(platform::db::Transaction& transacao, qint64 nota)
{
    // The cost rows go first because they are found through their titles: once the titles were
    // gone, the subquery would return nothing and the cost rows would stay behind.
    ExecutaPorChaves(BancoCompartilhado(), transacao, QStringLiteral(R"SQL(DELETE FROM korva_fin.custo_titulo_pagar c
 WHERE c.sequencial_titulo_pagar IN (SELECT t.sequencial_titulo_pagar FROM korva_fin.titulo_pagar t
                                      WHERE t.sequencial_nota_entrada = :nota))SQL"),
                     {{"nota", nota}});
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("DELETE FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = :nota"),
                     {{"nota", nota}});
}

// A title goes only if it is linked to the invoice and its tax line belongs to that same invoice
// and passes the three filters. A title without a tax line never matches the IN. A rate difference
// of 0 still counts as present, since only NULL is excluded. Cost rows are not touched here.
void ExcluiTitulosDifalDaNota(platform::db::Transaction& transacao, qint64 nota)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao, QStringLiteral(R"SQL(DELETE FROM korva_fin.titulo_pagar tp
 WHERE tp.sequencial_nota_entrada = :nota
   AND tp.sequencial_tributacao_entrada IN (SELECT t.sequencial_tributacao_entrada
                                              FROM korva_mat.tributacao_entrada t
                                             WHERE t.sequencial_nota_entrada = :nota
                                               AND t.codigo_tipo_tributacao = 4
                                               AND t.diferencial_aliquota IS NOT NULL
                                               AND t.codigo_tipo_imposto = 1))SQL"),
                     {{"nota", nota}});
}

// Turns each column's rules into the insert and update lists and the expression that supplies its
// value. For example, numero_titulo is written as :NUMERO_TITULO in both statements, while
// codigo_usuario is listed for the insert alone.
void PreparaAtualizacaoTitulo(platform::db::UpdateSQL& atualizacao, const QString& marcador)
{
    PerfilAtualizacao perfil;
    perfil.marcador = marcador;
    for (const ColunaTitulo& c : ColunasTituloPagar()) {
        // Tested before the other rules, so such a column enters neither statement: an insert
        // leaves it to the table's default and an update leaves it as stored.
        if (c.regras & ForaDaAtualizacao)
            continue;
        const QString nome = QLatin1String(c.nome);
        // The parameter is the column's name in capitals unless the entry names another field:
        // valor_titulo reads :VALOR, the same parameter that `valor` uses.
        const QString campo = c.campo ? QString(QLatin1String(c.campo)) : nome.toUpper();
        perfil.insercao << nome;
        if (!(c.regras & SoNaInclusao))
            perfil.alteracao << nome;
        // Day columns are recognised by the member's type, so data_emissao becomes
        // CAST(:DATA_EMISSAO AS date), which drops any time of day in the field. The QDateTime
        // members are all ForaDaAtualizacao and do not get this far.
        const bool dia = std::holds_alternative<QDate T::*>(c.membro);
        const QString simples = dia ? QStringLiteral("CAST(:%1 AS date)").arg(campo) : u':' + campo;
        // The first rule that matches decides, and the plain parameter or date cast is used only
        // when none does. Inserts and updates can differ: an empty valor_documento becomes 0 on
        // insert but not on update, and valor_fechamento_cambio is the reverse.
        const auto valor = [&](bool inclusao) {
            if (c.regras & (inclusao ? ZeroSeVaziaNaInclusao : ZeroSeVaziaNaAlteracao))
                return ZeroSeVazio(campo);
            if (c.regras & PontoSeVazia)
                return LiteralSeVazio(campo, QStringLiteral("'.'"));
            // Applies to updates alone, as an insert has no earlier value to compare with. Without
            // it, saving a title for some other change would replace the full stored observacao
            // with the shortened text the list holds.
            if (!inclusao && (c.regras & SoSeAlterada))
                return MantidaSeIgualALida(nome, campo);
            return simples;
        };
        // Both expression lists receive the column, even one marked SoNaInclusao; what keeps that
        // one out of the update is its absence from perfil.alteracao.
        perfil.expressoesInsercao.emplace_back(nome, valor(true));
        perfil.expressoesAlteracao.emplace_back(nome, valor(false));
    }
    // Uses the same table object as the direct reads and writes, so the key and version marks are
    // defined in one place.
    Titulos().Prepara(atualizacao, perfil);
}

// Assigning the key to itself changes no value, yet still counts the row: one affected when the
// title is stored, none when it has been deleted since. The key is the OLD_ parameter, the value
// as read, so an edit of the field cannot point at another title.
QString SQLConfirmaTitulo(const QString& marcador)
{
    // The text brings its own spaces because %1 touches both UPDATE and the table name; an empty
    // marker must therefore still give one space, or the two words would run together.
    const QString comentario = marcador.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" /*%1*/ ").arg(marcador);
    return QStringLiteral("UPDATE%1korva_fin.titulo_pagar SET sequencial_titulo_pagar = sequencial_titulo_pagar "
                          "WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR")
        .arg(comentario);
}

// Comes from the table's schema, so it follows the key marked in Titulos(). It covers the title's
// row alone; cost rows are not part of this text.
QString SQLExcluiTitulo() { return Titulos().Esquema().TextoExclusao(); }

}  // namespace korva::registros::pagar
