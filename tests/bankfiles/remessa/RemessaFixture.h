#pragma once

#include "platform/db/Database.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/bankfiles/remessa/JanelasDeTeste.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

// The shared connection "Data_Base" on the program's database with one
// paying company, its account 10 at bank 756 (parameters: the test's own
// folder, file counter 0), a second account 20 (counter 5), supplier 1001 and
// the approved payment 9001 of 2026-03-20 on account 10. The client's clock
// stands at 2026-03-18 10:20:30. A run commits its log rows, so each test
// starts from emptied tables instead of a rolled-back transaction.
class RemessaFixture : public ::testing::Test {
public:
    // Column -> SQL literal.
    using Colunas = std::map<QString, QString>;

protected:

    void SetUp() override;
    void TearDown() override;

    // Empties every table the fixture fills.
    void EsvaziaTabelas();

    // A title item of payment 9001: title 5000+n, modality 7000+n, item 8000+n.
    // Defaults: modality "01", purpose "01", 1250.75, supplier bank 756 agency
    // 4410-2 account 998877-3, title number "4711". Values are SQL literals.
    void InsereItemTitulo(int n, const Colunas& modalidade = {}, const Colunas& titulo = {});
    // Base with the given columns changed.
    static Colunas Com(Colunas base, const Colunas& trocas)
    {
        for (const auto& [coluna, valor] : trocas)
            base[coluna] = valor;
        return base;
    }
    // Back to payment 9001 approved, without items, files or log rows.
    void Limpa();
    // A transfer item of payment 9001 to account 20.
    void InsereTransferencia(int n, const Colunas& colunas = {});

    // Runs a generator (by default the generic CNAB 240 one, or the one
    // UsaBanco chose) on payment 9001 as the host's window does.
    void Gera(korva::host::RemittanceFn gerador = nullptr);
    // The same, expecting the silent abort.
    void GeraEsperandoAbort(korva::host::RemittanceFn gerador = nullptr);
    // Runs a generator expecting a sent payment and the file PG180300.REM
    // with lines of the layout's width; the file's lines.
    QStringList GeraComSucesso(korva::host::RemittanceFn gerador, int largura);
    // Closes the rejection listing the next refused run shows.
    void ResponderRelatorio();
    // Characters Inicio..Fim (1-based, inclusive) of a line.
    static QString Pos(const QString& linha, int inicio, int fim) { return linha.mid(inicio - 1, fim - inicio + 1); }

    using Gerador = void (*)(korva::host::TF_Enviar_Pagamento_Banco**, korva::host::TF_Enviar_Pagamento_Banco_Senha*);
    // Moves the paying account to bank Codigo (added with its name and
    // layout) and runs its generator from then on.
    void UsaBanco(int codigo, const QString& nome, const QString& leiaute, Gerador gerador);

    // Runs and expects the payment sent as Nome; the file's lines, each
    // checked to be Tamanho characters long.
    QStringList GeraComSucesso(const QString& nome, int tamanho);
    // Runs expecting a refusal; the rejection log's messages.
    QStringList GeraRecusado();
    // The file check's messages on the reference file with one digit changed
    // (line 1-based, negative from the end; position 1-based), written as
    // Arquivo of payment 9001, the run's own counts and totals agreeing.
    QStringList ConfereReferenciaAlterada(const QString& referencia, const QString& arquivo, int linha, int posicao);
    static inline const QString kMensagemQuantidade = QStringLiteral(
        "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
    static inline const QString kMensagemTotal =
        QStringLiteral("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    // The bytes of a reference file under tests/fixtures/remessa/.
    static QByteArray Referencia(const QString& nome);

    QString Diretorio() const { return pasta_.path() + u'/'; }
    QString Caminho(const QString& nome) const { return Diretorio() + nome; }
    QByteArray Conteudo(const QString& nome) const;
    // The lines of a written file, without their CR LF.
    QStringList Linhas(const QString& nome) const;
    QStringList ArquivosNaPasta() const;
    // Expects the written file to equal, byte for byte, a file of
    // tests/fixtures (named relative to it); a difference is shown by line.
    void EsperaIgualAReferencia(const QString& nome, const QString& referencia) const;
    QString Valor(const QString& sql);
    void Executa(const QString& sql) { banco_.Execute(sql); }
    // Runs the file check again on a copy of a written file whose character at
    // (line, position), both 1-based, is raised by one digit ("9" becomes
    // "0"), with the run's own counts and totals; the messages it shows.
    QStringList ConfereComUmByteTrocado(const QString& nome, int linha, int posicao);
    // "OBSERVACAO" of the rejection log rows of payment 9001, in the order written.
    QStringList Rejeicoes();

    platform::db::Database banco_{QStringLiteral("Data_Base")};
    platform::ui::testing::ScriptedDialogs dialogos_;
    JanelaEnvioDeTeste janela_{banco_};
    SenhaDeTeste senha_;
    QTemporaryDir pasta_;
    Gerador gerador_ = nullptr;
};

// A fixed-width line: blanks with the given texts at their 1-based positions.
QString LinhaFixa(int tamanho, const std::map<int, QString>& campos);
