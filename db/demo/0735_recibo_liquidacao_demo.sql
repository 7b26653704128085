-- A settlement of titles receivable offers its receipt (layout A), and the
-- companies print a fax on it.
UPDATE korva.config_korva SET imprime_recibo_receber = 1, layout_recibo = coalesce(layout_recibo, 'LAYOUT_A');
UPDATE korva_fis.empresa SET fax = coalesce(fax, fone);
