/*
 * Prepares the database and clock for each test, runs a reader on a file and turns the result
 * table into strings to compare. LeAmostra and LeBytes both end in Le, which hands the window to
 * the reader; Linhas and Coluna then walk the rows it left. LinhaFixa and ArquivoDeLinhas build
 * contents that LeBytes can write.
 */
#include "tests/bankfiles/retorno/RetornoFixture.h"

#include "platform/db/Field.h"

#include <QFile>

namespace {

const char* const kItens[] = {
    "INSERT INTO korva_fin.item_pagamento_eletronico"
    " (sequencial_item_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno) VALUES"
    " (1001, 5001, 7001, NULL), (1002, 5002, 7002, 'N'), (1003, 5003, 7003, 'O'), (1004, 5004, 7004, NULL),"
    " (1005, 5005, 7005, NULL), (1006, 5006, 7006, NULL), (1007, 5007, 7007, NULL), (1030, 5030, 7030, NULL)",
    "INSERT INTO korva_fin.item_pagamento_transferencia (id_item_pagamento_transf, retorno) VALUES"
    " (2001, NULL), (2002, 'O')",
    "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, codigo_rastreamento) VALUES"
    " (7030, 'RASTRO123'), (7031, 'RASTRO999')",
};

}  // namespace

void RetornoFixture::SetUp()
{
    banco_.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
    banco_.Open();
    // Begins after the connection opens and before the inserts, so that the rows below are undone
    // with it.
    transacao_.emplace(banco_);
    for (const char* sql : kItens)
        Executa(QString::fromLatin1(sql));
    // Two-digit years are read in a window around the current year.
    platform::Clock::Pin(QDateTime(QDate(2024, 7, 1), QTime(10, 0)));
}

void RetornoFixture::TearDown()
{
    platform::Clock::Unpin();
    // The transaction has to end while its connection is still open.
    transacao_.reset();
    banco_.Close();
}

void RetornoFixture::LeAmostra(const Processador& processa, const QString& amostra)
{
    Le(processa, QStringLiteral(KORVA_FIXTURES_DIR "/retorno/") + amostra);
}

void RetornoFixture::LeBytes(const Processador& processa, const QByteArray& conteudo)
{
    const QString caminho = pasta_.filePath(QStringLiteral("retorno.ret"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(conteudo) != conteudo.size())
        throw std::runtime_error("cannot write " + caminho.toStdString());
    // Closing flushes QFile's buffer; the reader opens the file by path and could otherwise find
    // it incomplete.
    arquivo.close();
    Le(processa, caminho);
}

void RetornoFixture::Le(const Processador& processa, const QString& caminho)
{
    janela_.caminho = caminho;
    // Processador takes a non-const reference to a base pointer, so it needs a named variable;
    // &janela_ would not bind.
    korva::host::TF_Processar_Retorno* janela = &janela_;
    processa(janela);
}

QStringList RetornoFixture::Linhas()
{
    auto& retorno = janela_.Retorno();
    QStringList linhas;
    for (retorno.First(); !retorno.Eof(); retorno.Next()) {
        QStringList colunas;
        for (int i = 0; i < retorno.FieldCount(); ++i) {
            const auto* campo = retorno.Fields(i);
            // Null columns are left out, so an expected row lists just the columns that hold a
            // value.
            if (!campo->IsNull())
                colunas << campo->FieldName() + u'=' + campo->AsString();
        }
        linhas << colunas.join(QStringLiteral("; "));
    }
    retorno.First();
    return linhas;
}

QStringList RetornoFixture::Coluna(const QString& nome)
{
    auto& retorno = janela_.Retorno();
    QStringList valores;
    for (retorno.First(); !retorno.Eof(); retorno.Next())
        valores << retorno.FieldByName(nome)->AsString();
    retorno.First();
    return valores;
}

// Text running past the end lengthens the line and is cut by left(): with tamanho 10, "ABCD" at 9
// leaves "AB" in positions 9 and 10. Where texts overlap, the one starting later wins, as the map
// goes in ascending order.
QString LinhaFixa(int tamanho, const std::map<int, QString>& campos)
{
    QString linha(tamanho, u' ');
    for (const auto& [inicio, texto] : campos)
        linha.replace(inicio - 1, texto.size(), texto);
    return linha.left(tamanho);
}

QByteArray ArquivoDeLinhas(const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& linha : linhas)
        bytes += linha.toLatin1() + "\r\n";
    return bytes;
}
