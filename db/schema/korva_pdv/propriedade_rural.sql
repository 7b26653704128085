-- Rural properties a coupon may be delivered to, with their own CNPJ.
CREATE TABLE korva_pdv.propriedade_rural (
    id_propriedade_rural   numeric PRIMARY KEY,
    nome                   varchar(100),
    cnpj                   varchar(20),
    endereco               varchar(100),
    numero                 varchar(10),
    complemento            varchar(60),
    bairro                 varchar(60),
    id_cidade              numeric,
    cep                    varchar(10),
    telefone               varchar(20)
);
