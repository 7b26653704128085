-- Fiscal-book parameters per company: the base folder of the exported XML files.
CREATE TABLE korva_fis.parametro_livros (
    codigo_empresa  numeric PRIMARY KEY,
    caminho_base    varchar(500)
);
