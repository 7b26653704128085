-- Cheque printer per workstation.
CREATE TABLE korva_fin.parametro_impressao_cheque (
    estacao_trabalho  varchar(100) NOT NULL,
    marca_impressora  varchar(30),
    porta_impressao   varchar(30)
);
