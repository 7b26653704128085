/*
 * Checks which addresses would send credentials unencrypted, with true meaning that they would.
 * Only https or a loopback host gives false.
 */
#include "platform/net/EnderecoSeguro.h"

#include <gtest/gtest.h>

namespace {

using platform::net::LevariaCredenciaisEmClaro;

TEST(EnderecoSeguro, SoHttpsOuLoopbackLevamCredenciais)
{
    const struct {
        const char* url;
        bool emClaro;
    } casos[] = {
        {"https://boletos.exemplo.com.br/api/v1", false},
        {"HTTPS://api.exemplo.com.br", false},
        {"https://10.0.0.5:8443", false},
        {"http://boletos.exemplo.com.br", true},
        {"HTTP://api.exemplo.com.br/", true},
        {"http://10.0.0.5:8080/api", true},
        {"boletos.exemplo.com.br/api", true},  // no scheme: sent as http
        {"ftp://arquivos.exemplo.com.br", true},
        {"http://127.0.0.1:5000/api", false},
        {"http://127.10.20.30", false},
        {"http://localhost:8080", false},
        {"http://LOCALHOST/", false},
        {"http://[::1]:9000/x", false},
        {"127.0.0.1:5000", false},
        // Look-alikes of the loopback are not it.
        {"http://127.0.0.1.exemplo.com.br", true},
        {"http://localhost.exemplo.com.br", true},
        {"http://128.0.0.1", true},
        {"", true},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(LevariaCredenciaisEmClaro(QString::fromLatin1(caso.url)), caso.emClaro) << caso.url;
}

}  // namespace
