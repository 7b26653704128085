-- Tax situations (CST) and their deferral flag.
CREATE TABLE korva_fis.situacao_tributaria (
    codigo_situacao_tributaria  varchar(3) PRIMARY KEY,
    diferimento                 numeric(1)
);
