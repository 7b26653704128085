/*
 * Decides whether an occurrence of a title payable may be stored or deleted, and what its
 * complement starts as. LeTipoOcorrencia loads the kind together with the connected user's right
 * on it, and the checks on rights build on that. A check that returns has found no objection;
 * otherwise it ends in Recusa and does not come back, so the checks must run before any data
 * changes. Deleting has two independent checks, one for the user's rights and one for the record
 * itself.
 */
#include "src/payables/OcorrenciasTitulo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"

namespace korva::titulo_pagar {

using namespace platform::ui;

namespace {

// The checks rely on this not returning: they have no return after the call, so coming back would
// let the refused operation go on.
[[noreturn]] void Recusa(const QString& mensagem, MsgDlgType tipo)
{
    MessageDlg(mensagem, tipo, {mbOK});
    platform::Abort();
}

QString Usuario() { return RetornaUsuario().trimmed(); }

}  // namespace

TipoOcorrencia LeTipoOcorrencia(const QVariant& codigo)
{
    TipoOcorrencia tipo;
    // An empty or unknown code gives the default struct. Its permitido is false as well, so
    // callers test existe before they read a missing right as a refusal.
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return tipo;
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ o.descricao, o.tipo_complemento,
       o.campo_modificacao, coalesce(o.complemento, 0) AS complemento,
       pkg_ocorrencia_pagar.permissao_usuario(o.codigo_ocorrencia) AS permissao
  FROM korva_fin.ocorrencia_pagar o
 WHERE o.codigo_ocorrencia = :codigo)SQL"),
                             {{"codigo", codigo}});
    if (q->IsEmpty())
        return tipo;
    tipo.existe = true;
    tipo.descricao = q->FieldByName("DESCRICAO")->AsString();
    tipo.tipoComplemento = q->FieldByName("TIPO_COMPLEMENTO")->AsString();
    tipo.campoModificacao = q->FieldByName("CAMPO_MODIFICACAO")->AsString();
    // A flag column: 1 means that the kind takes a complement, while 0, null or any other number
    // means that it does not.
    tipo.temComplemento = q->FieldByName("COMPLEMENTO")->AsInteger() == 1;
    tipo.permitido = q->FieldByName("PERMISSAO")->AsInteger() == 1;
    return tipo;
}

std::optional<QString> ComplementoInicial(const TipoOcorrencia& tipo, const TituloDaOcorrencia& titulo)
{
    // The dot is a filler that gets past the empty-complement test of
    // VerificaOcorrenciaAntesDeGravar. The lack of a complement is tested first and wins over the
    // type. With a complement, type 'C' and field 'U', a title numbered 1234 starts as "1234";
    // type 'D' starts with nothing.
    const QString ponto = QStringLiteral(".");
    if (!tipo.temComplemento || tipo.tipoComplemento == QLatin1String("V"))
        return ponto;
    if (tipo.tipoComplemento != QLatin1String("C"))
        return std::nullopt;
    if (tipo.campoModificacao == QLatin1String("U"))
        return titulo.numero;
    if (tipo.campoModificacao == QLatin1String("R"))
        return titulo.numeroBanco;
    if (tipo.campoModificacao == QLatin1String("G"))
        return ponto;
    return std::nullopt;
}

void VerificaOcorrenciaAntesDeGravar(const QVariant& codigoTipo, const QString& complemento)
{
    // The right comes first, so a user without it is not asked for a complement in vain.
    const TipoOcorrencia tipo = LeTipoOcorrencia(codigoTipo);
    if (tipo.existe && !tipo.permitido)
        Recusa(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na oocorrencia a pagar: "
                              "\"%2\".  Por favor, verifique!")
                   .arg(Usuario(), tipo.descricao),
               mtError);
    if (complemento.isEmpty())
        Recusa(QStringLiteral("Por Favor informe o Complemento!"), mtWarning);
}

void VerificaDireitoExcluirOcorrencia(const QVariant& codigoTipo)
{
    // The general right to delete is read from the connected user's employee row. A null or
    // invalid result converts to 0 and refuses, so only an explicit 1 passes; the right on the
    // kind is needed as well.
    const QVariant permite = sql::Valor(
        QStringLiteral("SELECT /*PRG #4044*/ coalesce(permite_excluir_ocorrencia, 0) FROM korva_rh.funcionario "
                       "WHERE username = trim(korva.usuario())"));
    if (permite.toInt() != 1)
        Recusa(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), mtInformation);
    const TipoOcorrencia tipo = LeTipoOcorrencia(codigoTipo);
    if (tipo.existe && !tipo.permitido)
        Recusa(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na Ocorrência à pagar.  "
                              "Por favor, verifique!")
                   .arg(Usuario()),
               mtError);
}

void VerificaExclusaoOcorrencia(const OcorrenciaExcluida& ocorrencia)
{
    // A null, empty or zero id converts to 0 and means that there is no logistics occurrence
    // behind this one.
    if (ocorrencia.idOcorrenciaLogistica.toLongLong() > 0)
        Recusa(QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, "
                              "efetue a exclusão pela tela de Ocorrência de Logística.")
                   .arg(ocorrencia.idOcorrenciaLogistica.toString()),
               mtInformation);

    // The newest creation date is taken over the title-changing occurrences of the same title.
    // With two of them, made at 10:00 and 11:00, the first has nao_ultima true until the second is
    // deleted. IS DISTINCT FROM gives true or false even when a date is null, and the left join
    // keeps a row whose kind no longer exists.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4044*/
       CASE WHEN h.sequencial_nota_entrada IS NOT NULL AND h.origem = 'A' AND substr(h.observacao, 1, 5) = '(CVF)'
            THEN 1 ELSE 0 END AS automatica,
       coalesce(o.atualiza_titulo, 0) AS atualiza_titulo,
       (SELECT max(u.data_criacao)
          FROM korva_fin.historico_ocorrencia u
          JOIN korva_fin.ocorrencia_pagar uo ON uo.codigo_ocorrencia = u.codigo_ocorrencia
         WHERE u.sequencial_titulo_pagar = h.sequencial_titulo_pagar AND uo.atualiza_titulo = 1)
           IS DISTINCT FROM h.data_criacao AS nao_ultima
  FROM korva_fin.historico_ocorrencia h
  LEFT JOIN korva_fin.ocorrencia_pagar o ON o.codigo_ocorrencia = h.codigo_ocorrencia
 WHERE h.id_historico_ocorrencia = :id)SQL"),
                             {{"id", ocorrencia.idHistoricoOcorrencia}});
    if (q->IsEmpty())
        return;
    if (q->FieldByName("AUTOMATICA")->AsInteger() == 1)
        Recusa(QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de "
                              "Vencimento em dias Fixo. Por favor verifique."),
               mtError);
    // Both conditions are needed: for an occurrence that changes nothing in the title, nao_ultima
    // is normally true as well, because the newest date is looked up among the others only.
    if (q->FieldByName("ATUALIZA_TITULO")->AsInteger() == 1 && q->FieldByName("NAO_ULTIMA")->AsBoolean())
        Recusa(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                              "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última "
                              "criada deverá ser a primeira a ser excluída."),
               mtError);
}

}  // namespace korva::titulo_pagar
