/*
 * Runs the host window functions for boletos, duplicates and service settings on top of the shared
 * fixture, with dialog answers scripted in advance. A test first gives its answers to dialogos and
 * then calls the Abre function, so input boxes and modal windows need no user. Results are read
 * from the message texts in dialogos, the lists in shell and row counts in the database.
 */
#include "tests/printing/BoletoFixture.h"

#include "src/frame/host_windows/JanelasBoletos.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/printing/plugboleto/U_ConfiguracaoPlugBoleto.h"

#include <QSettings>
#include <QTemporaryDir>

using namespace korva::test;

namespace {

class BotoesDoHospedeiro : public BoletoFixture {};

}  // namespace

// One typed answer carries two numbers parted by a comma. The run must store three boletos with
// origin 'A' yet add a single entry to shell.impressos, and leave korva.clausula_in empty.
TEST_F(BotoesDoHospedeiro, DocumentsButtonRunsTheTypedInvoices)
{
    dialogos->AnswerInput(QStringLiteral("5120, 9999"));
    korva::janelas_hospedeiro::AbreBoletosNotasSaida(nullptr, true);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto WHERE origem = 'A'")), 3);
    EXPECT_EQ(shell.impressos.size(), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.clausula_in")), 0);
}

TEST_F(BotoesDoHospedeiro, RefusalOfTheRunEndsQuietlyAfterItsMessage)
{
    // Without a WHERE this changes all titles, so none keeps a status that would let the run go
    // on.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET situacao_aprovacao = 'N'"));
    dialogos->AnswerInput(QStringLiteral("5120"));
    korva::janelas_hospedeiro::AbreBoletosNotasSaida(nullptr, true);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral(
                                     "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!")});
}

TEST_F(BotoesDoHospedeiro, TitleButtonGeneratesOnceThenShowsTheStoredBoleto)
{
    dialogos->AnswerInput(QStringLiteral("502"));
    korva::janelas_hospedeiro::AbreBoletoTituloReceber(nullptr, true);
    dialogos->AnswerInput(QStringLiteral("502"));
    korva::janelas_hospedeiro::AbreBoletoTituloReceber(nullptr, true);
    // Still 1 after two calls, while shell.abertos grows to 2: the second call has to open the
    // boleto without inserting a row.
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 502")), 1);
    EXPECT_EQ(shell.abertos.size(), 2);
}

TEST_F(BotoesDoHospedeiro, DuplicatesButtonShowsThePreview)
{
    dialogos->AnswerInput(QStringLiteral("5120"));
    dialogos->AnswerModal<TF_Preview>([](TF_Preview&) { return platform::ui::mrCancel; });
    korva::janelas_hospedeiro::AbreDuplicatasNotasSaida(nullptr, true);
}

TEST_F(BotoesDoHospedeiro, TitleButtonShowsTheDivergencesOfAChangedHomologatedAccount)
{
    // Puts all titles on account 1, the account of the one homologation row left after the
    // TRUNCATE.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET sequencial_conta_corrente = 1; "
                        "TRUNCATE korva_fin.homologacao_boleto, korva_fin.divergencia_homologacao_dados; "
                        "INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente, "
                        "homologado, versao_chave_boleto) VALUES (1, 1, 1, 1, 1)"));
    dialogos->AnswerInput(QStringLiteral("501"));
    // Counted rather than flagged, so that the check for 1 fails on a missing preview and on a
    // repeated one.
    int previas = 0;
    dialogos->AnswerModal<TF_Preview>([&previas](TF_Preview&) {
        ++previas;
        return platform::ui::mrCancel;
    });
    korva::janelas_hospedeiro::AbreBoletoTituloReceber(nullptr, true);
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"),
                           QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!")}));
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.clausula_in")), 0);
}

TEST_F(BotoesDoHospedeiro, ServiceSettingsOpenTheirWindow)
{
    QTemporaryDir preferencias;
    // Must come before the window creates its QSettings, since setPath affects only objects built
    // afterwards.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferencias.path());
    bool mostrada = false;
    dialogos->AnswerModal<TF_ConfiguracaoPlugBoleto>([&mostrada](TF_ConfiguracaoPlugBoleto& janela) {
        // Stays false when the window never opens or carries another caption, so one check covers
        // both.
        mostrada = janela.Caption() == QStringLiteral("Configuração do Serviço de Boletos");
        return platform::ui::mrCancel;
    });
    korva::janelas_hospedeiro::AbreConfiguracaoServicoBoletos(nullptr, true);
    EXPECT_TRUE(mostrada);
}
