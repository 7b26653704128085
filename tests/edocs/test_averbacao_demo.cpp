// The demo's CT-e, loaded as on a new installation, registered with the
// demo insurer as `./tarquel.sh host` runs it.
#include "platform/db/Query.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/TestDatabase.h"
#include "tools/korva-seguradora-demo/SeguradoraFalsa.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// Each test gets a freshly loaded demo database, a private settings folder and its own fake
// insurer. SetUp puts these in place before it creates the form, which works on the shared
// Data_Base().
class AverbacaoDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PGconn* carga = korva::test::Connect();
        ASSERT_TRUE(korva::test::CarregaBancoDemo(carga));
        PQfinish(carga);
        // Must come before the QSettings object below is built, since a new path doesn't affect
        // existing ones. It keeps the insurer address out of the user's own preferences.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta_.path());
        QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"))
            .setValue(QStringLiteral("AverbacaoSeguro/Endereco"), QString::fromStdString(seguradora_.Endereco()));
        korva::demo::RespondeComoDemo(seguradora_, "10/03/2026", "10:05:00");
        conexao_ = korva::test::Connect();
        frame::LibInit();
        // The CALL below runs through this handle, so it has to be set first.
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        janela_ = platform::ui::CreateForm<TF_eDoc>(nullptr);
        // No manager in this test: the status query before the run is skipped.
        janela_->btnAtualizaStatus->setEnabled(false);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the form goes first, and the connection that Data_Base() was
        // given is closed last.
        delete janela_;
        frame::LibExit();
        PQfinish(conexao_);
    }

    QString Valor(const char* sql) { return QString::fromStdString(korva::test::QueryValue(sql)); }

    QTemporaryDir pasta_;
    korva::demo::SeguradoraFalsa seguradora_;
    PGconn* conexao_ = nullptr;
    TF_eDoc* janela_ = nullptr;
};

TEST_F(AverbacaoDemoTest, CadaCTeDaDemoTemSeuDesfecho)
{
    platform::db::Query lista(&Data_Base());
    // The fixed order matters, because the log check at the end expects the cancellation of CTe
    // 986 as the last message.
    lista.SQL().SetText(QStringLiteral("SELECT id_cte, situacao, numero_documento FROM korva_fis.cte "
                                       "WHERE id_cte BETWEEN 98501 AND 98505 ORDER BY id_cte"));
    lista.Open();
    janela_->averbarCTe(lista);
    // The coalesce calls keep unfinished documents visible: a NULL would make the whole joined
    // piece NULL, and string_agg would silently skip that document.
    EXPECT_EQ(Valor("SELECT string_agg(id_cte || '=' || coalesce(situacao_averbacao, '-') || '/' "
                    "|| coalesce(numero_averbacao, '-'), ',' ORDER BY id_cte) FROM korva_fis.cte_seguro "
                    "WHERE id_cte BETWEEN 98501 AND 98505"),
              QStringLiteral("98501=A/PROT985,98502=A/PROT988,98503=P/-,98504=C/PROT986,98505=-/-"));
    // Asks for two ids but expects one: the cancelled 98504 must leave no registration number
    // here.
    EXPECT_EQ(Valor("SELECT string_agg(id_mdfe_seguro || '=' || numero_averbacao, ',' ORDER BY id_mdfe_seguro) "
                    "FROM korva_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro IN (98501, 98504)"),
              QStringLiteral("98501=PROT985"));
    const QString log = janela_->RichProgresso->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Averbação Seguro. CTe 989. Erro: 999 | Valor da mercadoria acima do "
                                            "limite da apólice")))
        << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("Averbação Seguro. CTe 986 Cancelamento Averbação com Sucesso! "
                                            "Protocolo Averbação: PROT986")))
        << log.toStdString();
    // Five documents but four requests, so not every one reaches the insurer; 98505 also ends with
    // neither status nor protocol.
    EXPECT_EQ(seguradora_.Pedidos().size(), 4u);
}

}  // namespace
