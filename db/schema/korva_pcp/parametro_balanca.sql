-- Peripherals of a workstation (ESTACAO, the machine's name in upper case)
-- per company; the *_leitor columns set the serial bar-code reader.
CREATE TABLE korva_pcp.parametro_balanca (
    codigo_empresa          numeric NOT NULL,
    estacao                 varchar(60) NOT NULL,
    -- A device path such as /dev/ttyUSB0.
    porta_leitor            varchar(100),
    bits_segundos_leitor    numeric,
    bits_dados_leitor       numeric,
    -- "1", "1.5" or "2".
    bits_parada_leitor      varchar(3),
    -- "Nenhum", "Par", "Ímpar", "Marca", "Espaço".
    paridade_leitor         varchar(10),
    -- "Nenhum", "Hardware", "Software".
    controle_fluxo_leitor   varchar(10),
    -- "S": a serial reader; "L": a reader that types into the field.
    tipo_leitor             varchar(1),
    PRIMARY KEY (codigo_empresa, estacao)
);
