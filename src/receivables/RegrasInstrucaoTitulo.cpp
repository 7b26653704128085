/*
 * Guards the billing instructions of a title: it reads an instruction kind from the database and
 * refuses, with a message box, a line that may not be stored or deleted. LeTipoInstrucao feeds
 * both the store and the delete checks. The Verifica functions return normally only when the
 * operation may go on; a refusal shows its message and then calls platform::Abort. Deleting has
 * two separate checks, one for the user's rights and one for the line itself. The remaining
 * functions only turn values already read into the state of the screen.
 */
#include "src/receivables/RegrasInstrucaoTitulo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"

namespace korva::titulo_receber {

using namespace platform::ui;

namespace {

// Declared noreturn, so the checks written after a call may rely on the refused case being gone.
[[noreturn]] void Recusa(const QString& mensagem, MsgDlgType tipo)
{
    MessageDlg(mensagem, tipo, {mbOK});
    platform::Abort();
}

QString Usuario() { return RetornaUsuario().trimmed(); }

// Text made only of spaces counts as empty, just like a null or invalid value.
bool Vazio(const QVariant& valor) { return !valor.isValid() || valor.isNull() || valor.toString().trimmed().isEmpty(); }

const QString kDevolucaoFinanceira = QStringLiteral(
    "Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) "
    "para efetuar a manutenção da instrução.");

}  // namespace

TipoInstrucao LeTipoInstrucao(const QVariant& codigo, bool soVisiveis)
{
    TipoInstrucao tipo;
    // Empty, non-numeric and unfound codes all come back with the kind untouched and no message;
    // callers tell them apart from a real kind by existe.
    if (Vazio(codigo))
        return tipo;
    // The code is proved to be a number before the query, because it is bound as an integer there.
    bool numero = false;
    codigo.toString().trimmed().toLongLong(&numero);
    if (!numero)
        return tipo;
    // With so_visiveis at 0 the first half of the OR is true and hidden kinds are found too. The
    // upper calls let the callers compare with capital letters only, and the coalesce calls make a
    // null flag read as no.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4050*/ i.descricao, upper(i.campo_modificacao) AS campo,
       upper(i.tipo_complemento) AS tipo_complemento, coalesce(i.complemento, 0) AS complemento,
       coalesce(i.necessita_aprovacao, 0) AS necessita_aprovacao, coalesce(i.atualiza_titulo, 0) AS atualiza_titulo,
       pkg_instrucao_cobranca.permissao_usuario(i.codigo_instrucao_cobranca) AS permissao
  FROM korva_fin.instrucao_cobranca i
 WHERE i.codigo_instrucao_cobranca = :codigo
   AND (:so_visiveis = 0 OR i.visivel_titulo_receber = 1))SQL"),
                             {{"codigo", codigo.toString().trimmed().toLongLong()}, {"so_visiveis", soVisiveis ? 1 : 0}});
    if (q->IsEmpty())
        return tipo;
    tipo.existe = true;
    tipo.descricao = q->FieldByName("DESCRICAO")->AsString();
    tipo.campoModificacao = q->FieldByName("CAMPO")->AsString();
    tipo.tipoComplemento = q->FieldByName("TIPO_COMPLEMENTO")->AsString();
    tipo.temComplemento = q->FieldByName("COMPLEMENTO")->AsInteger() == 1;
    tipo.necessitaAprovacao = q->FieldByName("NECESSITA_APROVACAO")->AsInteger() == 1;
    tipo.atualizaTitulo = q->FieldByName("ATUALIZA_TITULO")->AsInteger() == 1;
    tipo.permitido = q->FieldByName("PERMISSAO")->AsInteger() != 0;
    return tipo;
}

ModoComplemento ComplementoDoTipo(const TipoInstrucao& tipo)
{
    ModoComplemento modo;
    // A kind without complement carries a fixed point in a disabled field. Type V also gets the
    // point, but its field is read-only instead of disabled; a type other than D or V leaves the
    // mode as constructed.
    if (!tipo.temComplemento) {
        modo.habilitado = false;
        modo.fixo = QStringLiteral(".");
        return modo;
    }
    if (tipo.tipoComplemento == QLatin1String("D")) {
        modo.mascara = QStringLiteral("99/99/0000");
    } else if (tipo.tipoComplemento == QLatin1String("V")) {
        modo.somenteLeitura = true;
        modo.fixo = QStringLiteral(".");
    }
    return modo;
}

QString MensagemSemPermissaoNoTipo(const QString& descricao)
{
    return QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança: "
                          "\"%2\".  Por favor, verifique")
        .arg(Usuario(), descricao);
}

// The order matters: existence is settled before permission and campoModificacao, since those come
// from the row found. The first two refusals do not use Recusa, because the focus has to move
// between the closing of the box and the abort.
void VerificaInstrucaoAntesDeGravar(const LinhaInstrucao& linha, const std::function<void()>& focaInstrucao)
{
    if (Vazio(linha.codigo)) {
        MessageDlg(QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! ."), mtError,
                   {mbOK});
        // The focus callback is optional; an empty std::function would throw if called.
        if (focaInstrucao)
            focaInstrucao();
        platform::Abort();
    }
    const TipoInstrucao tipo = LeTipoInstrucao(linha.codigo);
    // The kind's exit only warns about an unknown code; the line must not be stored with it.
    if (!tipo.existe) {
        MessageDlg(QStringLiteral("A instrução de cobrança informada não é válida."), mtError, {mbOK});
        if (focaInstrucao)
            focaInstrucao();
        platform::Abort();
    }
    if (!tipo.permitido)
        Recusa(MensagemSemPermissaoNoTipo(tipo.descricao), mtInformation);
    if (tipo.campoModificacao == QLatin1String("I")) {
        MessageBox(QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada "
                                  "a partir do programa específico para inclusão de instruções -> \"Cadastro de "
                                  "Instruções\""),
                   QStringLiteral(".:: Atenção ::."), MB_ICONWARNING);
        platform::Abort();
    }
    // A filled return id marks a line made by a financial return, which is maintained there.
    // VerificaExclusaoInstrucao applies the same rule to deletion.
    if (!Vazio(linha.idBoletimDevolucao))
        Recusa(kDevolucaoFinanceira, mtError);
    // A blank complement is refused only where the user could have typed one.
    if (linha.complementoEditavel && linha.complemento.trimmed().isEmpty())
        Recusa(QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."),
               mtError);
}

// Two rights are needed: the employee's general right to delete, then the permission on this
// instruction.
void VerificaDireitoExcluirInstrucao(const QVariant& codigo)
{
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4050*/ coalesce(f.permite_excluir_instrucoes, 0) AS permite,
       pkg_instrucao_cobranca.permissao_usuario(:codigo) AS permissao
  FROM korva_rh.funcionario f
 WHERE upper(f.username) = trim(korva.usuario()))SQL"),
                             {{"codigo", codigo}});
    // A user without an employee row is refused like one whose flag is 0 or null. IsEmpty is
    // tested first so that no field is read from an empty result.
    if (q->IsEmpty() || q->FieldByName("PERMITE")->AsInteger() == 0)
        Recusa(QStringLiteral("Usuário não possui permissão para excluir a Instrução !"), mtInformation);
    if (q->FieldByName("PERMISSAO")->AsInteger() == 0)
        Recusa(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança.  "
                              "Por favor, verifique!")
                   .arg(Usuario()),
               mtInformation);
}

void VerificaExclusaoInstrucao(const InstrucaoExcluida& linha)
{
    const TipoInstrucao tipo = LeTipoInstrucao(linha.codigo);
    // Instructions that update the title are undone last in, first out. If one was created at
    // 10:00 and another at 11:00 on the same title, the 10:00 one is refused until the other is
    // gone. Kinds that do not update the title neither face this test nor count in the maximum.
    if (tipo.atualizaTitulo) {
        const QVariant ultima = sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG #4050*/ max(it.data_criacao)
  FROM korva_fin.instrucao_titulo it
  JOIN korva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
 WHERE it.sequencial_titulo_receber = :titulo AND ic.atualiza_titulo = 1)SQL"),
                                           {{"titulo", linha.sequencialTitulo}});
        if (ultima.toDateTime() != linha.dataCriacao)
            Recusa(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                                  "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última "
                                  "criada deverá ser a primeira a ser excluída."),
                   mtError);
    }
    if (!Vazio(linha.idBoletimDevolucao))
        Recusa(kDevolucaoFinanceira, mtError);
}

BotoesInstrucao EstadoBotoesInstrucao(const LinhaAtual& linha, int aprovacaoPagamento)
{
    BotoesInstrucao botoes;
    if (!linha.existe)
        return botoes;
    // Deletion closes as soon as the line has either a remittance or a return.
    botoes.exclui = !linha.temRetorno && !linha.temRemessa;
    // With aprovacaoPagamento at 0 every existing line can be modified. Otherwise only a line that
    // both needs approval and already has state A is closed; one that needs approval but is in
    // another state stays open.
    botoes.modifica = aprovacaoPagamento == 0 ||
                      !(linha.necessitaAprovacao && linha.situacaoAprovacao == QLatin1String("A"));
    return botoes;
}

// The limit is exclusive: 500 characters do not scroll, 501 do.
bool ObservacaoComRolagem(const QString& observacao) { return observacao.size() > 500; }

}  // namespace korva::titulo_receber
