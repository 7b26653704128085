-- Cities with their IBGE code and state ('EX' abroad).
CREATE TABLE korva_pdv.cidade (
    id_cidade     numeric PRIMARY KEY,
    nome          varchar(60),
    uf            varchar(2),
    codigo_ibge   varchar(7)
);
