-- ICMS tax situations (CST): their deferral flag, taxation type, whether
-- they carry tax substitution and the kind of base reduction (> 0: reduced).
CREATE TABLE korva_fis.situacao_tributaria (
    codigo_situacao_tributaria  varchar(3) PRIMARY KEY,
    diferimento                 numeric(1),
    codigo_tipo_tributacao      numeric,
    substituicao_tributaria     numeric(1),
    codigo_tipo_reducao         numeric,
    descricao                   varchar(150)
);
