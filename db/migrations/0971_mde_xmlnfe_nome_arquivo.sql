-- The name an incoming document's XML came with, offered when it is exported.
ALTER TABLE korva_fis.mde_xmlnfe ADD COLUMN arquivo_zip_nome varchar(200);
