// The host's "Processar Arquivo Retorno" window with the library's readers,
// as a clerk uses it: pick a file, read it, walk the rows and read what each
// occurrence code means in the bank of the file.
#include "host/ReturnWindow.h"
#include "platform/db/DataSource.h"
#include "platform/ui/data/DBGrid.h"
#include "tests/support/LoadedLibrary.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <dlfcn.h>

#include <memory>

namespace {

using korva::host::ReturnReaderExportFn;

void* Biblioteca() { return korva::test::LoadedLibrary(KORVA_LIBTARQUEL); }

class JanelaRetorno : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Biblioteca(), nullptr) << dlerror();
        conexao_ = korva::test::Connect();
        // Runs before each test, so the tables are truncated first to let the same keys go in
        // again. Items 1001 and 1002 lead to titles 5001 and 5002, the numbers the first test
        // expects to read in NUMERO_TITULO.
        for (const char* sql : {
                 "TRUNCATE korva_fin.item_pagamento_eletronico, korva_fin.ocorrencia_retorno",
                 "INSERT INTO korva_fin.item_pagamento_eletronico"
                 " (sequencial_item_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade)"
                 " VALUES (1001, 5001, 7001), (1002, 5002, 7002)",
                 // The same codes mean other things in other banks.
                 "INSERT INTO korva_fin.ocorrencia_retorno (codigo_banco, digito_bancario, descricao) VALUES"
                 " (1, '00', 'Crédito ou débito efetivado'), (1, 'BD', 'Inclusão efetuada com sucesso'),"
                 " (237, '00', 'Descrição de outro banco'), (237, 'BD', 'Agendado no Bradesco')",
             })
            Executa(sql);
        // The library is given the test's own connection before any reader is used, so readers and
        // window work on the same session.
        auto dbSync = reinterpret_cast<korva::host::DBSyncFn>(dlsym(Biblioteca(), "DBSync"));
        ASSERT_NE(dbSync, nullptr);
        dbSync(nullptr, conexao_, nullptr);

        // The order matters: Le picks a reader by its position in the combo box, 0 for CNAB240 and
        // 1 for Bradesco. Adding one in front would shift both.
        std::vector<ReturnWindow::Reader> leitores;
        for (const char* nome : {"ex_processar_retorno_cnab240", "ex_processar_retorno_bradesco"}) {
            auto entrada = reinterpret_cast<ReturnReaderExportFn>(dlsym(Biblioteca(), nome));
            ASSERT_NE(entrada, nullptr) << nome;
            leitores.push_back({QString::fromLatin1(nome), QString::fromLatin1(nome), entrada});
        }
        janela_ = std::make_unique<ReturnWindow>(conexao_, std::move(leitores),
                                                 QStringLiteral("ex_processar_retorno_cnab240"));
        janela_->show();
    }

    void TearDown() override
    {
        // The window was given the connection and has to go first. Left to the fixture's
        // destructor, it would be destroyed only after PQfinish had closed the session.
        janela_.reset();
        PQfinish(conexao_);
    }

    void Executa(const char* sql)
    {
        PGresult* resultado = PQexec(conexao_, sql);
        // PGRES_COMMAND_OK is the status of a statement that returns no rows; a SELECT passed here
        // would be counted as a failure. The result is cleared in either case.
        EXPECT_EQ(PQresultStatus(resultado), PGRES_COMMAND_OK) << PQerrorMessage(conexao_);
        PQclear(resultado);
    }

    // Chooses the file and the bank as the clerk does and presses "&Ler Arquivo".
    void Le(const char* amostra, int banco)
    {
        janela_->findChild<QComboBox*>()->setCurrentIndex(banco);
        janela_->findChild<QLineEdit*>()->setText(QStringLiteral(KORVA_FIXTURES_DIR "/retorno/") +
                                                   QString::fromLatin1(amostra));
        Botao(QStringLiteral("&Ler Arquivo"))->click();
    }

    // The text is compared with its "&" shortcut mark, as QPushButton keeps it. When nothing
    // matches, the test is marked as failed and null comes back.
    QPushButton* Botao(const QString& texto)
    {
        for (auto* botao : janela_->findChildren<QPushButton*>())
            if (botao->text() == texto)
                return botao;
        ADD_FAILURE() << "no button " << texto.toStdString();
        return nullptr;
    }

    // The descriptions the occurrence grid shows for the current result row.
    QStringList Ocorrencias()
    {
        // The occurrence grid is taken to be the last of the two found, so a third grid in the
        // window would need a new way to pick it. EXPECT is used because ASSERT cannot appear in a
        // function that returns a value.
        const auto grades = janela_->findChildren<platform::ui::DBGrid*>();
        EXPECT_EQ(grades.size(), 2);
        platform::db::DataSet* ocorrencias = grades.back()->DataSource()->GetDataSet();
        QStringList descricoes;
        // A dataset that is not open gives the same empty list as one without rows.
        if (!ocorrencias->Active())
            return descricoes;
        // Starts from First(), so the answer does not depend on where an earlier walk stopped.
        // Each row becomes one text, such as "00=Crédito ou débito efetivado".
        for (ocorrencias->First(); !ocorrencias->Eof(); ocorrencias->Next())
            descricoes << ocorrencias->FieldByName(QStringLiteral("DIGITO_BANCARIO"))->AsString() + u'=' +
                              ocorrencias->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        return descricoes;
    }

    // The caption is recognised by its centred alignment, so another centred label placed before
    // it would be returned instead.
    QString Legenda() const
    {
        for (auto* rotulo : janela_->findChildren<QLabel*>())
            if (rotulo->alignment() & Qt::AlignHCenter)
                return rotulo->text();
        return {};
    }

    PGconn* conexao_ = nullptr;
    std::unique_ptr<ReturnWindow> janela_;
};

}  // namespace

TEST_F(JanelaRetorno, TheReaderFillsTheWindowAndEachRowShowsItsCodesInTheBankOfTheFile)
{
    // The state before any file is read: the caption already has its scheduling text, and
    // processing is off until there are rows.
    EXPECT_EQ(Legenda(), QStringLiteral("Confirmação de Agendamento"));
    EXPECT_FALSE(Botao(QStringLiteral("&Processa Retorno"))->isEnabled());

    Le("cnab240.ret", 0);

    auto& retorno = janela_->Q_Retorno();
    ASSERT_EQ(retorno.RecordCount(), 2);
    EXPECT_EQ(Legenda(), QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_TRUE(Botao(QStringLiteral("&Processa Retorno"))->isEnabled());
    // Left on the first row, whose code is described by bank 001's table only.
    EXPECT_EQ(retorno.RecNo(), 1);
    EXPECT_EQ(retorno.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString(), QStringLiteral("5001"));
    // A list of exactly one entry also shows that bank 237's description of the same code was left
    // out.
    EXPECT_EQ(Ocorrencias(), QStringList{QStringLiteral("00=Crédito ou débito efetivado")});

    // Moving the result row is enough: the occurrences must follow it without another read of the
    // file.
    retorno.Next();
    EXPECT_EQ(retorno.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString(), QStringLiteral("5002"));
    EXPECT_EQ(Ocorrencias(), QStringList{QStringLiteral("BD=Inclusão efetuada com sucesso")});
}

TEST_F(JanelaRetorno, AReaderThatLeavesTheBankOfTheFileEmptyGetsNoDescriptions)
{
    Le("cnab240.ret", 0);
    ASSERT_EQ(janela_->Q_Retorno().RecordCount(), 2);

    // The PagFor reader writes no CODIGO_BANCO: its "BD" finds no description,
    // although bank 237 describes it; the rows of the first file are gone.
    Le("pagfor.ret", 1);
    auto& retorno = janela_->Q_Retorno();
    // Two rows again, not four, since the second read replaces the first.
    ASSERT_EQ(retorno.RecordCount(), 2);
    // Compared as text, so the zeros that pad 1001 to 15 digits must be kept.
    EXPECT_EQ(retorno.FieldByName(QStringLiteral("NUMERO_PAGAMENTO"))->AsString(), QStringLiteral("000000000001001"));
    EXPECT_EQ(retorno.FieldByName(QStringLiteral("IR1"))->AsString(), QStringLiteral("BD"));
    EXPECT_TRUE(retorno.FieldByName(QStringLiteral("CODIGO_BANCO"))->IsNull());
    EXPECT_TRUE(Ocorrencias().isEmpty());
    // A scheduling confirmation with a refused line.
    EXPECT_EQ(Legenda(), QStringLiteral("Confirmação de Agendamento"));
    EXPECT_EQ(janela_->ConfirmacaoAgendamento(), 1);
    EXPECT_TRUE(Botao(QStringLiteral("&Processa Retorno"))->isEnabled());
}
