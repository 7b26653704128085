/*
 * Checks the lookups and permission checks behind fiscal and billing operations. Each test inserts
 * the rows it needs, calls the routine and compares the returned value. Where a routine may warn
 * the user, a ScriptedDialogs object is created first and afterwards asked which messages were
 * shown. Much of the coverage is about absent data, because a missing row and a NULL column do not
 * mean the same in every routine.
 */
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/foundation/forms/AvisosFiscais.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

using namespace korva;
using platform::ui::testing::ScriptedDialogs;

namespace {

class VerificacoesFiscais : public BancoDeTeste {};

TEST_F(VerificacoesFiscais, OperacaoSTDiefComESemImposto)
{
    // Every stored value is different, so a result tells both which row and which of the two
    // columns it came from.
    Executa("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao_st_dief,"
            " operacao_st_dief_sem) VALUES (5102, 'DE', 11, 12), (6102, 'FE', 21, 22), (7102, 'XX', 31, 32)");
    EXPECT_EQ(RetornaOperacaoSTDief("'DE'", 5102, 10.5).toInt(), 11);
    // A tax value of zero selects the second column: 5102 gives 11 with 10.5 and 12 with 0.
    EXPECT_EQ(RetornaOperacaoSTDief("'DE'", 5102, 0).toInt(), 12);
    EXPECT_EQ(RetornaOperacaoSTDief("'DE','FE'", 6102, 1).toInt(), 21);
    // Neither the blanks around the items nor their order in the list matters.
    EXPECT_EQ(RetornaOperacaoSTDief(" 'FE' , 'DE' ", 6102, 0).toInt(), 22);
    // The type must be in the list.
    EXPECT_TRUE(RetornaOperacaoSTDief("'DE','FE'", 7102, 1).isNull());
    EXPECT_TRUE(RetornaOperacaoSTDief("'DE'", 9999, 1).isNull());
    EXPECT_TRUE(RetornaOperacaoSTDief("", 5102, 1).isNull());
}

TEST_F(VerificacoesFiscais, ListaDeTiposNuncaViraSQL)
{
    Executa("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao_st_dief,"
            " operacao_st_dief_sem) VALUES (5102, 'DE', 11, 12)");
    // Pasted into the statement, this text would make the condition true and return 11. Null shows
    // that it was only compared as a type.
    EXPECT_TRUE(RetornaOperacaoSTDief("'DE') OR (1=1", 5102, 1).isNull());
    EXPECT_TRUE(RetornaOperacaoSTDief("'x'); DELETE FROM korva_mat.natureza_operacao; --", 5102, 1).isNull());
    // A quote that is never closed is an error, unlike a well-formed list that matches nothing.
    EXPECT_THROW(RetornaOperacaoSTDief("'DE", 5102, 1), platform::Exception);
    // The row is still there, so the DELETE inside the list was never run.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.natureza_operacao"), "1");
}

TEST_F(VerificacoesFiscais, HomologacaoDeBoleto)
{
    // The approval columns are all NULL, yet the first check below succeeds: the row for this
    // account and kind is enough.
    Executa("INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, versao_patch,"
            " homologado, chave_boleto) VALUES (3, 77, NULL, NULL, NULL)");
    ScriptedDialogs dialogos;
    EXPECT_TRUE(VerificaHomologacaoBoleto("1234-5", true, 77, 3));
    // With false as second argument, a missing row is only reported through the result and no
    // dialog appears.
    EXPECT_FALSE(VerificaHomologacaoBoleto("1234-5", false, 77, 4));
    EXPECT_TRUE(dialogos->Shown().empty());

    EXPECT_FALSE(VerificaHomologacaoBoleto("1234-5", true, 78, 3));
    // Stops the test here if no dialog was shown, since the next lines read the first entry.
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown()[0].caption, QString::fromUtf8(".:: Advertência ::."));
    // The kind of charge, 3, is padded to five digits in the message, and the account appears as
    // the text that was passed in.
    EXPECT_EQ(dialogos->Shown()[0].text,
              QString::fromUtf8("ATENÇÃO: Não está homologada a impressão de boleto para a conta 1234-5, espécie de "
                                "cobrança 00003  e não será possível a emissão do boleto, por favor, contacte o "
                                "administrador do sistema!"));
}

class PermissaoManifesto : public BancoDeTeste {
protected:
    // Inserts the employee under the name that korva.usuario() returns. The permission is placed
    // in the statement as SQL text, so it has to be a valid SQL value.
    void Funcionario(const char* permissao)
    {
        Executa(QStringLiteral("INSERT INTO korva_rh.funcionario (username, cte_permitir_faturar)"
                               " VALUES (korva.usuario(), %1)")
                    .arg(permissao));
    }
    // Shared by the two refusals, no permission and no employee row, which must show the same
    // text.
    const QString aviso_ = QString::fromUtf8(
        "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" sub-aba "
        "\"CTe\". Por Favor Verifique!");
};

TEST_F(PermissaoManifesto, PermitidoOuNuloPassa)
{
    ScriptedDialogs dialogos;
    Funcionario("1");
    EXPECT_NO_THROW(VerificaPermissaoManifestoCTe());
    // NULL counts as permitted; of the stored values tried here only 0 refuses. The update needs
    // no condition because the table holds a single row.
    Executa("UPDATE korva_rh.funcionario SET cte_permitir_faturar = NULL");
    EXPECT_NO_THROW(VerificaPermissaoManifestoCTe());
    EXPECT_TRUE(dialogos->Shown().empty());
}

TEST_F(PermissaoManifesto, NegadoAvisaEAbortaEmSilencio)
{
    ScriptedDialogs dialogos;
    Funcionario("0");
    // The refusal reaches the caller as EAbort, so code after the check does not run, and the
    // single dialog below is all the user sees.
    EXPECT_THROW(VerificaPermissaoManifestoCTe(), platform::EAbort);
    ASSERT_EQ(dialogos->Shown().size(), 1u);
    EXPECT_EQ(dialogos->Shown()[0].text, aviso_);
    EXPECT_EQ(dialogos->Shown()[0].type, platform::ui::mtWarning);
}

TEST_F(PermissaoManifesto, UsuarioSemCadastroEhNegado)
{
    ScriptedDialogs dialogos;
    // Another user has the permission, so a lookup that ignored the name would let this pass.
    // Having no row refuses, although a row with NULL does not.
    Executa("INSERT INTO korva_rh.funcionario (username, cte_permitir_faturar) VALUES ('OUTRO', 1)");
    EXPECT_THROW(VerificaPermissaoManifestoCTe(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{aviso_});
}

TEST_F(VerificacoesFiscais, EntidadeAtiva)
{
    // Here NULL and a missing row both count as inactive, the reverse of how NULL is read for the
    // manifest permission.
    Executa("INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (1, 1), (2, 0), (3, NULL)");
    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(2), 0);
    EXPECT_EQ(EntidadeAtiva(3), 0);
    EXPECT_EQ(EntidadeAtiva(4), 0);
}

TEST_F(VerificacoesFiscais, LiberacaoDeVencimento)
{
    Executa("INSERT INTO korva_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, numero_titulo,"
            " usuario_liberado, data_vencimento) VALUES (1, 500, '123/01', 'MARIA', DATE '2024-03-10')");
    const QDateTime vencimento(QDate(2024, 3, 10), QTime(0, 0));
    // All values agree with the row. Each later call changes just one of them, so every 0 points
    // to a single compared column.
    EXPECT_EQ(VerificaLiberacaoVencimento(1, 500, "123/01", "MARIA", vencimento), 1);
    EXPECT_EQ(VerificaLiberacaoVencimento(1, 500, "123/01", "MARIA", vencimento.addDays(1)), 0);
    EXPECT_EQ(VerificaLiberacaoVencimento(1, 500, "123/01", "JOAO", vencimento), 0);
    EXPECT_EQ(VerificaLiberacaoVencimento(2, 500, "123/01", "MARIA", vencimento), 0);
    // Texts are bound, never written into the statement.
    EXPECT_EQ(VerificaLiberacaoVencimento(1, 500, "x' OR '1'='1", "MARIA", vencimento), 0);
}

TEST_F(VerificacoesFiscais, DiferimentoDaSituacao)
{
    Executa("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento)"
            " VALUES ('051', 1), ('000', 0), ('090', NULL)");
    // Given -1, the stored value is returned, with NULL and an unknown situation both read as 0.
    // Situation 000 is stored as 0, so the 1 that comes back for it further down cannot come from
    // the table.
    EXPECT_EQ(DiferimentoDaSituacao("051", -1), 1);
    EXPECT_EQ(DiferimentoDaSituacao("000", -1), 0);
    EXPECT_EQ(DiferimentoDaSituacao("090", -1), 0);
    EXPECT_EQ(DiferimentoDaSituacao("999", -1), 0);
    // Only -1 asks the database; an empty situation keeps what was given.
    EXPECT_EQ(DiferimentoDaSituacao("000", 1), 1);
    EXPECT_EQ(DiferimentoDaSituacao("", -1), -1);
}

}  // namespace
