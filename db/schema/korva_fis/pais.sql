-- Countries; ID_PAIS links a country to the tax types allowed in it.
CREATE TABLE korva_fis.pais (
    codigo_pais  numeric PRIMARY KEY,
    nome         varchar(60),
    id_pais      numeric UNIQUE
);
