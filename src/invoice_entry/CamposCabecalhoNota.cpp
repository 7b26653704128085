/*
 * Completes the invoice header when a field is left: a typed code is looked up and the matching
 * descriptions are written into the same dataset. The functions keep no state and post nothing, so
 * the caller's record stays open for further edits. Where a code is refused, the user gets a
 * message and an abort stops the action that triggered the lookup. The total is recomputed from
 * the header's own amounts, and two functions supply only the SQL text of lookups.
 */
#include "src/invoice_entry/CamposCabecalhoNota.h"

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"

namespace korva::nota_entrada {

using platform::db::DataSetState;

void AplicaEmpresa(platform::db::DataSet& c)
{
    if (c.State() != DataSetState::Insert && c.State() != DataSetState::Edit)
        return;
    // Permission is part of the WHERE, so a forbidden company and an unknown one both come back
    // empty and get the same message. The left join accepts a company without a country;
    // CODIGO_PAIS then becomes null.
    auto empresa = korva::sql::Abre(QStringLiteral(R"SQL(SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS
  FROM KORVA_FIS.EMPRESA E
  LEFT JOIN KORVA_FIS.PAIS P ON P.CODIGO_PAIS = E.CODIGO_PAIS
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1)SQL"),
                                {{"CODIGO_EMPRESA", c.FieldByName("CODIGO_EMPRESA")->Value()}});
    if (empresa->IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Empresa não permitida ou não cadastrada!"), platform::ui::mtError,
                                 {platform::ui::mbOK});
        // Cleared before the abort, which leaves the function, so the refused code does not stay
        // in the header.
        c.FieldByName("CODIGO_EMPRESA")->Clear();
        platform::Abort();
    }
    c.FieldByName("RAZAO_SOCIAL_EMPRESA")->SetValue(empresa->FieldByName("RAZAO_SOCIAL")->Value());
    c.FieldByName("UF_EMPRESA")->SetValue(empresa->FieldByName("UF")->Value());
    c.FieldByName("CODIGO_PAIS")->SetValue(empresa->FieldByName("CODIGO_PAIS")->Value());
}

void AplicaMoeda(platform::db::DataSet& c)
{
    const QVariant descricao = korva::sql::Valor(
        QStringLiteral("SELECT DESCRICAO FROM KORVA_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_INDICE"),
        {{"CODIGO_INDICE", c.FieldByName("CODIGO_INDICE")->Value()}});
    auto* campo = c.FieldByName("DESCRICAO_INDICE");
    if (descricao.isValid() && !descricao.isNull())
        campo->SetValue(descricao);
    else
        campo->Clear();
}

void Valor_Total(platform::db::DataSet& c)
{
    // For products 100.00, discounts 10.00, freight 5.00 and IPI 2.50, with the rest empty, the
    // total is 97.50. It is not kept up to date by itself: call this again after changing one of
    // the amounts.
    platform::Decimal total = c.FieldByName("TOTAL_PRODUTOS")->AsDecimal() - c.FieldByName("DESCONTOS")->AsDecimal();
    for (const char* parcela : {"FRETE", "DESPESAS_ACESSORIAS", "VALOR_IPI", "SUBSTITUICAO_ICMS", "VALOR_SERVICO"})
        total += c.FieldByName(parcela)->AsDecimal();
    c.FieldByName("VALOR_TOTAL")->SetAsDecimal(total);
}

QString SQLPesquisaCategoria()
{
    // A null UTILIZA_PERMISSAO_USUARIO counts as 0, which opens the category to everybody; any
    // other value needs a row for the user. Only the stored name is upper-cased, so the match
    // relies on korva.usuario() returning upper case.
    return QStringLiteral(R"SQL(SELECT C.DESCRICAO "Descrição", C.SEQUENCIAL_CATEGORIA_ENTRADA "Código"
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.ATIVA = 1
   AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0
        OR EXISTS (SELECT 1 FROM KORVA_MAT.CATEGORIA_ENTRADA_USUARIO U
                    WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
                      AND UPPER(U.USUARIO) = korva.usuario())))SQL");
}

void AplicaSolicitante(platform::db::DataSet& c)
{
    const QVariant codigo = c.FieldByName("CODIGO_FUNCIONARIO")->Value();
    const QVariant nome = RetornaValorCampo(QStringLiteral("korva_rh.funcionario"), QStringLiteral("nome"),
                                            QStringLiteral("codigo_funcionario"), QString(), codigo);
    // Written before the checks, so that an unknown code replaces the previous requester's name
    // instead of leaving it beside the new code.
    c.FieldByName("NOME")->SetValue(nome);
    if (!nome.isValid() || nome.isNull() || nome.toString().isEmpty())
        return;
    const QVariant entidade = RetornaValorCampo(QStringLiteral("korva_rh.funcionario"), QStringLiteral("id_entidade"),
                                                QStringLiteral("codigo_funcionario"), QString(), codigo);
    if (EntidadeAtiva(entidade.toLongLong()) == 0) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o "
                                                "Cadastro de Entidades! "),
                                 platform::ui::mtError, {platform::ui::mbOK});
        platform::Abort();
    }
}

QString SQLPesquisaSolicitante()
{
    // The inner join leaves out employees without an entity, the record whose active state
    // AplicaSolicitante tests.
    return QStringLiteral("/*PRG #1754*/ SELECT F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\" FROM KORVA_RH.FUNCIONARIO F "
                          "JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE WHERE 1 = 1\n"
                          "and f.nome like :WordSearch");
}

}  // namespace korva::nota_entrada
