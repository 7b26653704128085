/*
 * Feeds hand-built payment files to ValidaArquivoRemessa and compares the messages it shows and
 * the error flag it sets. JanelaDoArquivo tells the check which bank and layout apply, Senha and
 * the run's state carry the counters and totals, and Verifica writes the lines to disk and runs
 * the check on them. Tests start from a sound file and alter one thing, so that a message can be
 * traced to its cause. The counters live in the fixture and not in Verifica, so a test that needs
 * other values sets them before the call, and they stay until changed.
 */
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/U_ValidaArquivoRemessa.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Only what the check reads of the host's windows: the bank and layout of
// the payment, and the running totals.
class JanelaDoArquivo : public korva::host::TF_Enviar_Pagamento_Banco {
public:
    // The query reads no table: it hands its two parameters back as a row, so the check finds the
    // fields it expects without any payment in the database. It keeps a pointer to the database,
    // which has to outlive this object.
    explicit JanelaDoArquivo(platform::db::Database& banco) : pagamento_(&banco)
    {
        pagamento_.SQL() << QStringLiteral(
            "SELECT CAST(:banco AS numeric) AS codigo_banco, CAST(:leiaute AS varchar) AS leiaute_pagfor");
    }
    void Define(int banco, const QString& leiaute)
    {
        // The query is closed before its parameters change and opened again, so that the row shows
        // the new bank and layout and not those of the last call.
        pagamento_.Close();
        pagamento_.ParamByName(QStringLiteral("banco"))->SetAsInteger(banco);
        pagamento_.ParamByName(QStringLiteral("leiaute"))->SetAsString(leiaute);
        pagamento_.Open();
    }
    // The five accessors share one query, because the interface asks for them all while the check
    // needs just these two fields.
    platform::db::Query& Q_Pagamento() override { return pagamento_; }
    platform::db::Query& Q_Parametro() override { return pagamento_; }
    platform::db::Query& Q_Arquivo() override { return pagamento_; }
    platform::db::Query& Q_Remessa() override { return pagamento_; }
    platform::db::Query& Q_Lote() override { return pagamento_; }
    QString TextoSQLArquivo() const override { return {}; }
    QWidget* Janela() override { return nullptr; }

private:
    platform::db::Query pagamento_;
};

class Senha : public korva::host::TF_Enviar_Pagamento_Banco_Senha {
public:
    // The interface requires these three. Throwing makes a test fail if the check ever starts to
    // use them, where an empty object would hide it.
    korva::host::TOpenDialog& OpenDialog1() override { throw std::logic_error("not used by the check"); }
    korva::host::TCheckCGC& CheckCGC1() override { throw std::logic_error("not used by the check"); }
    korva::host::TCheckCPF& CheckCPF1() override { throw std::logic_error("not used by the check"); }
};

// A line of the given length: the text, then blanks.
QByteArray L(const QByteArray& inicio, int tamanho)
{
    // The start must fit in the length for the line to come out at that size. Calls can be nested
    // to reach a later column: L("1", 204) followed by a text puts that text at position 205.
    QByteArray linha = inicio;
    linha.append(tamanho - inicio.size(), ' ');
    return linha;
}

// A sound CNAB 240 file of one batch with two detail records; its trailers
// count 4 records in the batch (total 0), 1 batch and 6 records.
QList<QByteArray> Cnab240(const QByteArray& banco)
{
    // After the bank come the batch number and the record kind: 00011 is batch 0001, kind 1. Nine
    // blanks bring both trailers to position 18, where the counts start: 000004 at 18-23 and the
    // total at 24-41 in the batch trailer, 000001 at 18-23 and 000006 at 24-29 in the file
    // trailer.
    return {L(banco + "00000", 240), L(banco + "00011", 240), L(banco + "00013", 240), L(banco + "00013", 240),
            L(banco + "00015         000004000000000000000000", 240), L(banco + "99999         000001000006", 240)};
}

// %1 is the line number, counted from 1. The texts are compared whole, so the \r inside a message
// is part of what a test expects.
const QString kTamanho = QStringLiteral("Arquivo com erro na linha %1 (Tamanho inválido).\rTente gerá-lo novamente!");
const QString kHeaderArquivo = QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
const QString kHeaderLote = QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!");
const QString kFinal =
    QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");
const QString kTrailerLinha = QStringLiteral("Problemas com o registro Trailler(linha %1)! Tente gerá-lo novamente!");
const QString kFaltamLinhas = QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");
const QString kQuantidade =
    QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
// Wording used for bank 1 in place of the one above.
const QString kQuantidadeBB = QStringLiteral(
    "A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
const QString kTotal =
    QStringLiteral("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");

class ValidaArquivo : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco_.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco_.Open();
        // A sound CNAB 240 run: 6 records, 4 of them header and trailer records, 2 details.
        senha_.SetQuantidadeRegistrosGerados(6);
        senha_.SetQuantidadeRegistrosControle(4);
        // The check takes the titles to be the records less the control records, 6 - 4 = 2.
        // Changing this number alone is enough to make it complain.
        estado_.QuantidadeTitulosGerados = 2;
        // These two totals are compared with each other, not with the amounts in the file, so
        // keeping them equal lets tests with other amounts pass.
        senha_.SetValorTotalGerado(150.25);
        senha_.SetValorTotalPagamento(150.25);
    }

    // Runs the check once on the given lines and returns the messages in the order shown. It
    // writes the same path each time, truncating it, so nothing is left from a longer file of an
    // earlier call.
    QStringList Verifica(int banco, const QString& leiaute, const QList<QByteArray>& linhas)
    {
        const QString caminho = pasta_.path() + QStringLiteral("/PG180300.REM");
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const auto& linha : linhas)
            arquivo.write(linha + "\r\n");
        // Closed before the check opens the file by its path; until then part of it could still be
        // in the buffer.
        arquivo.close();
        janela_.Define(banco, leiaute);
        estado_.ArquivoRemessa.Assign(caminho);
        // Flag and messages are reset so that what a test reads afterwards belongs to this run,
        // even inside a loop.
        estado_.ErroRemessa = 0;
        dialogos_->ClearShown();
        ValidaArquivoRemessa(janela_, senha_, estado_);
        return dialogos_->Texts();
    }

    // Declared before janela_, whose query points to it, so that it is built first and destroyed
    // last.
    platform::db::Database banco_{QStringLiteral("Data_Base")};
    platform::ui::testing::ScriptedDialogs dialogos_;
    JanelaDoArquivo janela_{banco_};
    Senha senha_;
    TEstadoRemessa estado_;
    QTemporaryDir pasta_;
};

TEST_F(ValidaArquivo, ArquivoSaoPassaSemMensagem)
{
    // toInt turns "033" into 33 for the payment, while the lines keep the three digits.
    for (const QByteArray banco : {"001", "341", "356", "399", "033", "756", "422"}) {
        EXPECT_EQ(Verifica(banco.toInt(), QStringLiteral("CNAB 240"), Cnab240(banco)), QStringList()) << banco.data();
        EXPECT_EQ(estado_.ErroRemessa, 0) << banco.data();
    }
}

TEST_F(ValidaArquivo, ArquivosQuebradosApontamALinha)
{
    struct Caso {
        const char* nome;
        int banco;
        // Edits a fresh copy of the sound file, so a case does not inherit the damage of the one
        // before it.
        std::function<void(QList<QByteArray>&)> quebra;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"linha 3 curta", 341, [](auto& l) { l[2].chop(1); }, {kTamanho.arg(3)}},
        {"linha 5 longa", 341, [](auto& l) { l[4].append('X'); }, {kTamanho.arg(5)}},
        {"sem trailer do arquivo (341)", 341, [](auto& l) { l.removeLast(); }, {kTrailerLinha.arg(5)}},
        {"sem trailer do arquivo (1)", 1, [](auto& l) { l.removeLast(); }, {kFinal}},
        {"sem trailer do arquivo (399)", 399, [](auto& l) { l.removeLast(); }, {kFinal}},
        {"só os cabeçalhos", 356, [](auto& l) { l = l.mid(0, 2); }, {kTrailerLinha.arg(2)}},
        {"header do arquivo de outro banco", 341, [](auto& l) { l[0].replace(0, 3, "237"); }, {kHeaderArquivo}},
        {"header do lote sem o tipo 1", 341, [](auto& l) { l[1][7] = '3'; }, {kHeaderLote}},
        {"tipo do header ilegível", 341, [](auto& l) { l[0][7] = 'X'; }, {kHeaderArquivo}},
        {"linha curta e trailer faltando", 341,
         [](auto& l) {
             // Two faults, two messages: a wrong length does not end the check, unlike a wrong
             // header.
             l[2].chop(10);
             l.removeLast();
         },
         {kTamanho.arg(3), kTrailerLinha.arg(5)}},
    };
    for (const auto& caso : casos) {
        // Pads the number to the three digits that open each line, so 1 becomes 001.
        auto linhas = Cnab240(QByteArray::number(caso.banco).rightJustified(3, '0'));
        caso.quebra(linhas);
        EXPECT_EQ(Verifica(caso.banco, QStringLiteral("CNAB 240"), linhas), caso.mensagens) << caso.nome;
        EXPECT_EQ(estado_.ErroRemessa, 1) << caso.nome;
    }
}

TEST_F(ValidaArquivo, HeaderErradoEncerraAVerificacao)
{
    auto linhas = Cnab240("341");
    // Three faults at once: the header's bank, the absent trailer and a total of 1 against 150.25.
    // The single message shows that the check stops at the header.
    linhas[0].replace(0, 3, "999");
    linhas.removeLast();
    senha_.SetValorTotalGerado(1);
    EXPECT_EQ(Verifica(341, QStringLiteral("CNAB 240"), linhas), QStringList{kHeaderArquivo});
}

TEST_F(ValidaArquivo, ContagensQueNaoConferem)
{
    // The file still holds 6 - 4 = 2 titles, so 3 disagrees. It is the run's counter that is wrong
    // here, not the file.
    estado_.QuantidadeTitulosGerados = 3;
    EXPECT_EQ(Verifica(341, QStringLiteral("CNAB 240"), Cnab240("341")), QStringList{kQuantidade});
    EXPECT_EQ(Verifica(1, QStringLiteral("CNAB 240"), Cnab240("001")), QStringList{kQuantidadeBB});
    // Banks without a count test.
    EXPECT_TRUE(Verifica(756, QStringLiteral("CNAB 240"), Cnab240("756")).isEmpty());
}

TEST_F(ValidaArquivo, TotalComparadoEmCentavos)
{
    // 150.2549 and 150.25 are the same amount in cents, 15025, so the extra decimals do not
    // matter; 150.26 is one cent more and is refused.
    senha_.SetValorTotalGerado(150.2549);
    EXPECT_TRUE(Verifica(422, QStringLiteral("CNAB 240"), Cnab240("422")).isEmpty());
    senha_.SetValorTotalGerado(150.26);
    EXPECT_EQ(Verifica(422, QStringLiteral("CNAB 240"), Cnab240("422")), QStringList{kTotal});
    EXPECT_EQ(estado_.ErroRemessa, 1);
}

TEST_F(ValidaArquivo, LeiautesDeOutrosTamanhos)
{
    // Bradesco PagFor: 500 positions, the trailer counts the lines.
    auto pagfor = [](int linhasNoTrailer) {
        // The amount sits at 205-219, here 10.00. The trailer holds the number of lines at 2-7,
        // the total of 20.00 at 8-24 and its own line number at 495-500, the field this lambda
        // varies.
        const QByteArray detalhe = L(L("1", 204) + "000000000001000", 500);
        return QList<QByteArray>{L("0", 494) + "000001", detalhe, detalhe,
                                 L("9000004" + QByteArray(13, '0') + "2000", 494)
                                     + QByteArray::number(linhasNoTrailer).rightJustified(6, '0')};
    };
    estado_.QuantidadeTitulosGerados = 2;
    EXPECT_TRUE(Verifica(237, QStringLiteral("CNAB 500"), pagfor(4)).isEmpty());
    EXPECT_EQ(Verifica(237, QStringLiteral("CNAB 500"), pagfor(5)), QStringList{kFaltamLinhas});

    // Unibanco: 320 positions; the counts add up.
    // Its trailer carries the number of details, their total and the records.
    const QList<QByteArray> unibanco{L("0", 314) + "000001", L(L("2", 54) + "0000000000150", 314) + "000002",
                                     L("90000010000000000150000003", 314) + "000003"};
    // Here the two counters are added instead of subtracted: 1 + 1 matches the 2 titles set above.
    senha_.SetQuantidadeRegistrosGerados(1);
    senha_.SetQuantidadeRegistrosControle(1);
    EXPECT_TRUE(Verifica(409, QStringLiteral("CNAB 320"), unibanco).isEmpty());
    auto semTrailer = unibanco;
    semTrailer.last()[0] = '1';
    EXPECT_EQ(Verifica(409, QStringLiteral("CNAB 320"), semTrailer), QStringList{kTrailerLinha.arg(3)});

    // Citibank: only PAY and TRL lines are measured, and a blank line passes.
    // Its PAY records carry their sequence and amount, the TRL their number and sum.
    const auto pay = [](const QByteArray& sequencia) {
        // The sequence goes at 41-48 and the amount, 1.50, at 76-90 of a line of 600.
        return L(L(L("PAY", 40) + sequencia, 75) + "000000000000150", 600);
    };
    // The TRL says 3 for two PAY records because the blank line is counted too; the sum is 2 x
    // 1.50 = 3.00. The count stands twice, at 4-18 and at 49-63.
    const QList<QByteArray> citibank{pay("00000002"), "", pay("00000003"),
                                     L("TRL000000000000003000000000000300" + L("", 15) + "000000000000003", 100)};
    EXPECT_TRUE(Verifica(745, QStringLiteral("CITIBANK"), citibank).isEmpty());
    auto citiCurto = citibank;
    // The trailer is measured against 100 positions, not the 600 of a PAY line, so 99 is too
    // short.
    citiCurto[3].chop(1);
    EXPECT_EQ(Verifica(745, QStringLiteral("CITIBANK"), citiCurto), QStringList{kTamanho.arg(4)});

    // A layout no rule knows measures every line against 0.
    EXPECT_EQ(Verifica(422, QStringLiteral("XYZ"), Cnab240("422")), QStringList{kTamanho.arg(1)});
    // All six lines above have a wrong length and still give one message, for the first. A file
    // without lines has nothing to measure and passes.
    EXPECT_TRUE(Verifica(422, QStringLiteral("XYZ"), {}).isEmpty());
}

// The headers, trailers and counts of the layouts that are not CNAB 240:
// each fault gives its own message, and a header fault ends the check.
TEST_F(ValidaArquivo, CabecalhoTrailerEContagemDosOutrosLeiautes)
{
    // PagFor (500): header 0 ... 000001, two payments, a trailer counting 4 lines.
    const QByteArray detalhePagFor = L(L("1", 204) + "000000000001000", 500);
    const QList<QByteArray> pagfor{L("0", 494) + "000001", detalhePagFor, detalhePagFor,
                                   L("9000004" + QByteArray(13, '0') + "2000", 494) + "000004"};
    // Unibanco (320): header, one detail, a trailer of 1 item and 3 records.
    const QList<QByteArray> unibanco{L("0", 314) + "000001", L(L("2", 54) + "0000000000150", 314) + "000002",
                                     L("90000010000000000150000003", 314) + "000003"};
    // Citibank: two PAY records and a TRL counting them.
    const auto pay = [](const QByteArray& sequencia) {
        return L(L(L("PAY", 40) + sequencia, 75) + "000000000000150", 600);
    };
    const QList<QByteArray> citibank{pay("00000002"), pay("00000003"),
                                     L("TRL000000000000002000000000000300" + L("", 15) + "000000000000002", 100)};
    const QString kHeaderUnibanco =
        QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!");

    // Changes one character in its own copy of the lines. The position is 1-based; a negative line
    // counts from the end, so -1 is the last one.
    const auto troca = [](QList<QByteArray> linhas, int linha, int posicao, char c) {
        linhas[linha < 0 ? linhas.size() + linha : linha][posicao - 1] = c;
        return linhas;
    };
    const struct {
        const char* nome;
        int banco;
        const char* leiaute;
        QList<QByteArray> linhas;
        // Each layout uses these differently. PagFor passes with the first two at 0 and needs
        // titulos to match its lines less two. Unibanco needs gerados + controle to equal titulos,
        // so 2 + 1 against 2 is refused. Citibank passes with all three at 0.
        double gerados, controle, titulos;
        QStringList mensagens;
    } casos[] = {
        {"PagFor sã", 237, "CNAB 500", pagfor, 0, 0, 2, {}},
        {"PagFor com header sem o número 1", 237, "CNAB 500", troca(pagfor, 0, 500, '2'), 0, 0, 2, {kHeaderArquivo}},
        {"PagFor com header de outro tipo", 237, "CNAB 500", troca(pagfor, 0, 1, '1'), 0, 0, 2, {kHeaderArquivo}},
        // The counts are still checked: two lines and a detail are one title.
        {"PagFor sem trailer", 237, "CNAB 500", pagfor.mid(0, 3), 0, 0, 2, {kFinal, kQuantidade}},
        {"PagFor com um título a mais gerado", 237, "CNAB 500", pagfor, 0, 0, 3, {kQuantidade}},
        {"Unibanco sã", 409, "CNAB 320", unibanco, 1, 1, 2, {}},
        {"Unibanco com header sem o número 1", 409, "CNAB 320", troca(unibanco, 0, 320, '2'), 1, 1, 2,
         {kHeaderUnibanco}},
        {"Unibanco com as contagens somando diferente", 409, "CNAB 320", unibanco, 2, 1, 2, {kQuantidade}},
        {"Citibank são", 745, "CITIBANK", citibank, 0, 0, 0, {}},
        {"Citibank sem TRL", 745, "CITIBANK", citibank.mid(0, 2), 0, 0, 0, {kTrailerLinha.arg(2)}},
        {"Citibank com o TRL contando um pagamento a mais", 745, "CITIBANK",
         troca(troca(citibank, -1, 18, '3'), -1, 63, '3'), 0, 0, 0, {kFaltamLinhas}},
    };
    for (const auto& caso : casos) {
        senha_.SetQuantidadeRegistrosGerados(caso.gerados);
        senha_.SetQuantidadeRegistrosControle(caso.controle);
        estado_.QuantidadeTitulosGerados = caso.titulos;
        EXPECT_EQ(Verifica(caso.banco, QString::fromLatin1(caso.leiaute), caso.linhas), caso.mensagens) << caso.nome;
        // The flag is raised exactly when a message is expected.
        EXPECT_EQ(estado_.ErroRemessa, caso.mensagens.isEmpty() ? 0 : 1) << caso.nome;
    }
}

// Bank 237's trailers are read back against the records in the file: a
// written file with one digit changed in a count or a total is refused.
TEST_F(ValidaArquivo, TrailersDoBradescoConferemComOsRegistros)
{
    const struct {
        // Name of a reference file in the fixtures folder; the changes are made to lines held in
        // memory, so the file itself stays as it is.
        const char* referencia;
        const char* leiaute;
        int linha;  // from the end: 1 is the last line
        int inicio;
        int fim;
        QString mensagem;
    } casos[] = {
        {"bradesco_cnab240_modalidade01.rem", "CNAB 240", 2, 18, 23, kQuantidade},
        {"bradesco_cnab240_modalidade01.rem", "CNAB 240", 2, 24, 41, kTotal},
        {"bradesco_cnab240_modalidade01.rem", "CNAB 240", 1, 18, 23, kQuantidade},
        {"bradesco_cnab240_modalidade01.rem", "CNAB 240", 1, 24, 29, kQuantidade},
        {"bradesco_cnab240_modalidade01.rem", "CNAB 240", 4, 120, 134, kTotal},
        {"bradesco_pagfor_titulo_e_transferencia.rem", "CNAB 500", 1, 2, 7, kQuantidade},
        {"bradesco_pagfor_titulo_e_transferencia.rem", "CNAB 500", 1, 8, 24, kTotal},
        {"bradesco_pagfor_titulo_e_transferencia.rem", "CNAB 500", 1, 495, 500, kFaltamLinhas},
        {"bradesco_pagfor_titulo_e_transferencia.rem", "CNAB 500", 2, 205, 219, kTotal},
    };
    for (const auto& caso : casos) {
        QFile arquivo(QStringLiteral(KORVA_FIXTURES_DIR "/remessa/") + QString::fromLatin1(caso.referencia));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caso.referencia;
        // The file ends in a line feed, so split leaves an empty last piece, dropped on the next
        // line. The loop then removes the CR of each line, because Verifica adds its own CR LF.
        QList<QByteArray> linhas = arquivo.readAll().split('\n');
        linhas.removeLast();
        for (auto& linha : linhas)
            linha.chop(1);
        // The counters and totals of the sound run.
        const QString leiaute = QString::fromLatin1(caso.leiaute);
        const bool pagfor = leiaute == QStringLiteral("CNAB 500");
        senha_.SetQuantidadeRegistrosGerados(linhas.size());
        senha_.SetQuantidadeRegistrosControle(4);
        // CNAB 240 has four control records, the headers and trailers of file and batch; PagFor
        // has two.
        estado_.QuantidadeTitulosGerados = linhas.size() - (pagfor ? 2 : 4);
        senha_.SetValorTotalGerado(pagfor ? 6250.75 : 1250.75);
        senha_.SetValorTotalPagamento(pagfor ? 6250.75 : 1250.75);
        // The unchanged file has to pass first. Without this, a refusal below could come from the
        // counters set here and not from the changed digit.
        ASSERT_TRUE(Verifica(237, leiaute, linhas).isEmpty()) << caso.referencia;
        for (int posicao = caso.inicio; posicao <= caso.fim; ++posicao) {
            auto quebrada = linhas;
            // A reference into the copy: writing through it changes quebrada and leaves linhas
            // whole for the next position.
            char& digito = quebrada[quebrada.size() - caso.linha][posicao - 1];
            // Adds 1, or turns 9 into 8, so the character stays a digit and always differs from
            // the one before. The field remains readable, and the refusal comes from its value.
            digito = digito == '9' ? '8' : char(digito + 1);
            EXPECT_EQ(Verifica(237, leiaute, quebrada), QStringList{caso.mensagem})
                << caso.referencia << " line -" << caso.linha << " position " << posicao;
            EXPECT_EQ(estado_.ErroRemessa, 1);
        }
    }
}

TEST_F(ValidaArquivo, ArquivoQueNaoPodeSerLidoLevantaErro)
{
    // Verifica is not used, since it would create the file first. A file that cannot be opened
    // raises an exception instead of showing a message.
    janela_.Define(341, QStringLiteral("CNAB 240"));
    estado_.ArquivoRemessa.Assign(pasta_.path() + QStringLiteral("/NAO_EXISTE.REM"));
    EXPECT_THROW(ValidaArquivoRemessa(janela_, senha_, estado_), platform::Exception);
}

}  // namespace
