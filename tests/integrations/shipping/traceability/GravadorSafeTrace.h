#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <vector>

// The folder the recording stand-in of the traceability library writes its
// calls to and reads its replies from, for one test.
namespace teste_rastreabilidade {

using Chamada = std::array<QByteArray, 4>;  // url, xml, user, password as sent

class GravadorSafeTrace {
public:
    GravadorSafeTrace() { setenv("SAFETRACE_TESTE_PASTA", QFile::encodeName(pasta_.path()).constData(), 1); }
    ~GravadorSafeTrace() { unsetenv("SAFETRACE_TESTE_PASTA"); }

    // Replies in call order, as raw bytes (the last one repeats).
    void Respostas(const QList<QByteArray>& respostas)
    {
        QFile arquivo(QDir(pasta_.path()).filePath(QStringLiteral("respostas")));
        arquivo.open(QIODevice::WriteOnly);
        for (const QByteArray& r : respostas)
            arquivo.write(r + '\n');
    }

    std::vector<Chamada> Chamadas() const
    {
        QFile arquivo(QDir(pasta_.path()).filePath(QStringLiteral("chamadas")));
        std::vector<Chamada> chamadas;
        if (!arquivo.open(QIODevice::ReadOnly))
            return chamadas;
        const QByteArray texto = arquivo.readAll();
        qsizetype posicao = 0;
        Chamada atual;
        int argumento = 0;
        while (posicao < texto.size()) {
            const qsizetype doisPontos = texto.indexOf(':', posicao);
            const qsizetype tamanho = texto.mid(posicao, doisPontos - posicao).toLongLong();
            atual[static_cast<size_t>(argumento)] = texto.mid(doisPontos + 1, tamanho);
            posicao = doisPontos + 1 + tamanho;
            if (++argumento == 4) {
                chamadas.push_back(atual);
                argumento = 0;
            }
        }
        return chamadas;
    }

private:
    QTemporaryDir pasta_;
};

}  // namespace teste_rastreabilidade
