// The demo's stand-in for the cargo insurer's registration service: every
// CT-e is registered (AVERBADO) with the date it started, except CT-e number
// 988, answered in test mode (TESTE), and 989, refused (ERRO 999).
// It ends when the program that started it ends.
//
//   korva-seguradora-demo [--port 18781]
#include "tools/korva-seguradora-demo/SeguradoraFalsa.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    int porta = 18781;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--port")
            porta = std::stoi(argv[i + 1]);
    korva::demo::SeguradoraFalsa seguradora(porta);
    if (seguradora.Porta() <= 0)
        return 1;
    {
        const std::time_t agora = std::time(nullptr);
        std::tm t{};
        localtime_r(&agora, &t);
        char data[16], hora[16];
        std::strftime(data, sizeof data, "%d/%m/%Y", &t);
        std::strftime(hora, sizeof hora, "%H:%M:%S", &t);
        korva::demo::RespondeComoDemo(seguradora, data, hora);
    }
    const pid_t pai = getppid();
    while (getppid() == pai)
        std::this_thread::sleep_for(std::chrono::seconds(1));
    return 0;
}
