-- The manifests the send, resolve, events and e-mail act on (1901 to 1905)
-- have their load closed, so that the MDF-e page lists them when a clerk
-- picks them in the host ("Gerenciador e-Doc: MDF-e"): the page lists only
-- manifests whose load is closed.
UPDATE korva_fis.mdfe SET situacao_fechamento = 'F'
 WHERE id_mdfe BETWEEN 1901 AND 1905 AND situacao_fechamento IS NULL;
