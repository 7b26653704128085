// The demo, loaded as on a new installation, gives the MDF-e events their
// drivers and manifests: the driver search lists only the driving employees,
// and a driver row takes an id the demo's rows do not hold.
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/edocs/mdfe/SQLEventosMDFe.h"
#include "tests/edocs/DemoFixture.h"

#include <gtest/gtest.h>

namespace {

using DemoEventosMDFe = teste_edoc::DemoFixture;

// The codes are collected in full before checking, so the test does not depend on the order of the
// search or on how many other drivers the demo has.
TEST_F(DemoEventosMDFe, PesquisaListaSoOsMotoristas)
{
    platform::db::Query q(&Data_Base());
    q.SQL() << korva::edoc::mdfe::SQLPesquisaCondutorMDFe();
    q.Open();
    QStringList codigos;
    for (; !q.Eof(); q.Next())
        codigos << q.FieldByName(QStringLiteral("Código"))->AsString();
    EXPECT_TRUE(codigos.contains(QStringLiteral("12151")));
    EXPECT_TRUE(codigos.contains(QStringLiteral("12152")));
    EXPECT_FALSE(codigos.contains(QStringLiteral("12153")));
}

// The closing query supplies what the event sends, the driver query supplies the person, and the
// insert joins the two.
TEST_F(DemoEventosMDFe, AutorizadoDoDemoTemOQueOEventoEnviaEOCondutorEntraSemConflito)
{
    platform::db::Query evento(&Data_Base());
    evento.SQL() << korva::edoc::mdfe::SQLEncerramentoMDFe();
    evento.ParamByName(QStringLiteral("ID_MDFE"))->SetValue(1903);
    evento.Open();
    EXPECT_EQ(evento.FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString(), QStringLiteral("A"));
    EXPECT_EQ(evento.FieldByName(QStringLiteral("NUMERO_PROTOCOLO"))->AsString(), QStringLiteral("951240000001903"));
    // An access key has 44 digits; a shorter one in the demo data could not identify the manifest
    // to the service.
    EXPECT_EQ(evento.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString().size(), 44);

    platform::db::Query condutor(&Data_Base());
    condutor.SQL() << korva::edoc::mdfe::SQLDadosCondutorMDFe();
    condutor.ParamByName(QStringLiteral("CODIGO"))->SetValue(12151);
    condutor.Open();
    ASSERT_FALSE(condutor.IsEmpty());
    // The demo keeps this CPF as digits only, and the insert below stores it as read.
    EXPECT_EQ(condutor.FieldByName(QStringLiteral("CPF_CNPJ"))->AsString(), QStringLiteral("52998224725"));

    platform::db::Query grava(&Data_Base());
    grava.SQL() << korva::edoc::mdfe::SQLInsereCondutorMDFe();
    grava.ParamByName(QStringLiteral("ID_MDFE"))->SetValue(1903);
    // The values are copied straight from the driver query, which therefore has to stay open on
    // its row until the parameters are set.
    grava.ParamByName(QStringLiteral("ID_ENTIDADE"))->SetValue(condutor.FieldByName(QStringLiteral("ID_ENTIDADE"))->Value());
    grava.ParamByName(QStringLiteral("NOME"))->SetValue(condutor.FieldByName(QStringLiteral("NOME"))->Value());
    grava.ParamByName(QStringLiteral("CPF"))->SetValue(condutor.FieldByName(QStringLiteral("CPF_CNPJ"))->Value());
    // No row id is bound, so the statement finds one itself; a clash with an id already in the
    // demo would throw here.
    EXPECT_NO_THROW(grava.ExecSQL());
    // The row is looked up by manifest, driver and CPF together, so a value bound to the wrong
    // parameter would give a count of 0.
    EXPECT_EQ(korva::test::QueryValue("SELECT count(*) FROM korva_fis.mdfe_motorista WHERE id_mdfe = 1903 "
                                      "AND id_entidade = 12151 AND cpf = '52998224725'"),
              "1");
}

}  // namespace
